// Pictures of the first level that a player must read at a glance: which soldier the hint
// means, and which fallen soldier will get up again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/ProjectileHit.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/SoldierHealthBar.h"
#include "tests/app/LevelPicture.h"

namespace dv::test {
namespace {

class ReadabilityPicture : public LevelPicture {
protected:
    static Transform& LevelPart(const char* path) {
        Transform* part = Manager().Levels[0]->GetTransform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    static QX::EnemyController& FirstSoldier() {
        return *LevelPart("Group0/Soldier1").GetGameObject().GetComponent<QX::EnemyController>();
    }
    // Pixels of the bar's green fill in a box around where the bar hangs.
    int GreenAroundTheBar() const {
        const auto* bar =
            LevelPart("Group0/Soldier1").GetGameObject().GetComponent<QX::SoldierHealthBar>();
        const Vector2 at = ScreenPointOf(bar->anchor->Position() + Vector3(0.0f, bar->lift, 0.0f));
        const Rect around{at.x - 30.0f, at.y - 12.0f, 60.0f, 24.0f};
        return Count(around, [](int, int, const Texel& t) {
            return t.g > 150 && t.r < 140 && t.b < 140 && t.g > t.r + 60;
        });
    }
};

TEST_F(ReadabilityPicture, TheHintStandsOverItsSoldier) {
    ASSERT_TRUE(LoadAt(0));
    Seconds(1.0f);
    ASSERT_TRUE(TakePicture("hint"));
    const Vector2 head = ScreenPointOf(LevelPart("Group0/Soldier1/Hips/Spine/Head").Position());
    const Rect pointer = LevelPart("TutorialCanvas/Tutorial/Pointer")
                             .GetGameObject()
                             .GetComponent<RectTransform>()
                             ->ScreenRect();
    // The arrow is drawn in the hint's yellow just above the head, as much of it on the left
    // of the head as on the right.
    auto yellow = [](int, int, const Texel& t) { return t.r > 200 && t.g > 160 && t.b < 90; };
    const float top = pointer.y + pointer.height;
    const Rect left{head.x - 20.0f, pointer.y, 20.0f, pointer.height};
    const Rect right{head.x, pointer.y, 20.0f, pointer.height};
    const int onTheLeft = Count(left, yellow);
    const int onTheRight = Count(right, yellow);
    EXPECT_GT(onTheLeft + onTheRight, 150) << "the arrow's yellow over the soldier's head";
    EXPECT_NEAR(onTheLeft, onTheRight, (onTheLeft + onTheRight) / 8) << "centred on the head";
    EXPECT_GT(pointer.y, head.y) << "above it";
    EXPECT_EQ(Count({head.x - 20.0f, top, 40.0f, 2.0f}, yellow), 0)
        << "the text box starts where the arrow ends";
}

TEST_F(ReadabilityPicture, AKnockedDownSoldierShowsItsHealthAndADeadOneNone) {
    ASSERT_TRUE(LoadAt(0));
    Seconds(0.5f);
    GameObject& spine = LevelPart("Group0/Soldier1/Hips/Spine").GetGameObject();
    QX::ProjectileHit hit{&spine, spine.GetTransform().Position()};
    ASSERT_TRUE(FirstSoldier().TakeHit(hit));
    Seconds(1.2f);
    ASSERT_TRUE(TakePicture("knocked-down"));
    EXPECT_GT(GreenAroundTheBar(), 60) << "the bar's fill over the fallen soldier";

    GameObject& head = LevelPart("Group0/Soldier1/Hips/Spine/Head").GetGameObject();
    QX::ProjectileHit kill{&head, head.GetTransform().Position()};
    ASSERT_TRUE(FirstSoldier().TakeHit(kill));
    ASSERT_LE(FirstSoldier().totalHealth, 0.0f);
    Seconds(0.3f);
    ASSERT_TRUE(TakePicture("dead"));

    EXPECT_EQ(GreenAroundTheBar(), 0) << "no bar over the dead";
}

}  // namespace
}  // namespace dv::test
