// The first level's hint "TAP THIS ENEMY TO THROW!" points at the soldier it means, wherever
// that soldier walks, in the repository's content on the real engine loop.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/opponents/EnemyController.h"
#include "tests/support/ContentLevelFixture.h"

namespace dv::test {
namespace {

constexpr const char* kHead = "Group0/Soldier1/Hips/Spine/Head";

class TutorialHintTest : public ContentLevelFixture {
protected:
    static Transform& LevelPart(const char* path) {
        Transform* part = Manager().Levels[0]->GetTransform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    static Rect ScreenRectOf(const char* path) {
        auto* rect = LevelPart(path).GetGameObject().GetComponent<RectTransform>();
        EXPECT_NE(rect, nullptr) << path;
        return rect->ScreenRect();
    }
    static Vector2 HeadOnScreen() { return ScreenPointOf(LevelPart(kHead).Position()); }
    // The arrow's tip: the bottom middle of the pointer under the hint's box.
    static Vector2 PointerTip() {
        const Rect pointer = ScreenRectOf("TutorialCanvas/Tutorial/Pointer");
        return {pointer.x + pointer.width * 0.5f, pointer.y};
    }
    // The arrow stands just over the head, the text box on the arrow, all of it on screen.
    static void ExpectArrowOverTheHead() {
        const Vector3 head = LevelPart(kHead).Position();
        const Vector2 onScreen = ScreenPointOf(head);
        const Vector2 tip = PointerTip();
        EXPECT_NEAR(tip.x, onScreen.x, 2.0f) << "the arrow stands over the head";
        EXPECT_GT(tip.y, onScreen.y) << "above it";
        EXPECT_LT(tip.y, ScreenPointOf(head + Vector3(0.0f, 0.6f, 0.0f)).y)
            << "within a hand's breadth of it";
        const Rect box = ScreenRectOf("TutorialCanvas/Tutorial");
        EXPECT_GE(box.y, tip.y) << "the text box sits on the arrow";
        EXPECT_GE(box.x, 0.0f);
        EXPECT_LE(box.Max().x, static_cast<float>(kScreenWidth));
        EXPECT_GE(tip.x, box.x);
        EXPECT_LE(tip.x, box.Max().x);
    }
    static QX::EnemyController& FirstSoldier() {
        return *LevelPart("Group0/Soldier1").GetGameObject().GetComponent<QX::EnemyController>();
    }
};

TEST_F(TutorialHintTest, TheHintsArrowStaysOverTheWalkingSoldier) {
    ASSERT_TRUE(LoadAt(0));
    Frames(2);
    ASSERT_TRUE(LevelPart("TutorialCanvas/Tutorial").GetGameObject().ActiveInHierarchy());
    // Called to the player as its stop calls it, it walks up; the arrow goes with it.
    FirstSoldier().InitEnemyPos();
    const float startZ = FirstSoldier().GetTransform().Position().z;
    for (int check = 0; check < 6; ++check) {
        SCOPED_TRACE(check);
        ExpectArrowOverTheHead();
        Seconds(0.8f);
    }
    EXPECT_LT(FirstSoldier().GetTransform().Position().z, startZ - 3.0f) << "it walked";
}

// Wherever the soldier stands, from the road's left edge to its right, near or far: at the
// screen's sides the box stays on screen and its arrow slides along it to the head.
TEST_F(TutorialHintTest, TheHintsArrowFindsTheSoldierWhereverItStands) {
    ASSERT_TRUE(LoadAt(0));
    Frames(2);
    const Vector3 camera = Camera::Main()->GetTransform().Position();
    const std::array<Vector3, 6> offsets{{{-2.6f, 0.0f, 9.0f},
                                          {-1.0f, 0.0f, 5.0f},
                                          {0.0f, 0.0f, 7.0f},
                                          {1.2f, 0.0f, 12.0f},
                                          {2.4f, 0.0f, 9.0f},
                                          {3.0f, 0.0f, 16.0f}}};
    Transform& soldier = LevelPart("Group0/Soldier1");
    for (const Vector3& offset : offsets) {
        SCOPED_TRACE(offset.x);
        soldier.SetPosition({camera.x + offset.x, 0.0f, camera.z + offset.z});
        Frames(1);
        const float x = HeadOnScreen().x;
        ASSERT_GT(x, 10.0f) << "the head is on screen";
        ASSERT_LT(x, kScreenWidth - 10.0f) << "the head is on screen";
        ExpectArrowOverTheHead();
    }
}

}  // namespace
}  // namespace dv::test
