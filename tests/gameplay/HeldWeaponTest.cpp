// The weapon held at the bottom right of the view leaves the road's right side open: an
// opponent coming up on the right is never behind it, whichever weapon is equipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Rect.h"
#include "game/gameplay/GamePlayManager.h"
#include "tests/support/ContentLevelFixture.h"

namespace dv::test {
namespace {

class HeldWeaponTest : public ContentLevelFixture {
protected:
    static Transform& Hand() {
        Transform* hand = Manager().Levels[0]->GetTransform().Find("Player/Main Camera/Hand");
        EXPECT_NE(hand, nullptr);
        return *hand;
    }
    // The screen box of each drawn piece of WEAPON, from the corners of its box, cut to the
    // screen; pieces wholly off screen are left out.
    static std::vector<Rect> ScreenBoxesOf(const Transform& weapon) {
        std::vector<Rect> boxes;
        for (GameObject* part : weapon.GetGameObject().SelfAndDescendants(true)) {
            if (part->GetComponent<MeshRenderer>() == nullptr) continue;
            Vector2 low{1e9f}, high{-1e9f};
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                    corner & 4 ? 0.5f : -0.5f};
                const Vector2 at = ScreenPointOf(part->GetTransform().TransformPoint(local));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            low = glm::max(low, Vector2(0.0f));
            high = glm::min(high, Vector2(kScreenWidth, kScreenHeight));
            if (high.x > low.x && high.y > low.y)
                boxes.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
        }
        return boxes;
    }
    static bool Inside(const Rect& box, const Vector2& pixel) {
        return pixel.x >= box.x && pixel.x <= box.Max().x && pixel.y >= box.y &&
               pixel.y <= box.Max().y;
    }
};

struct Approach {
    float right;   // metres to the right of the view's centre line
    float ahead;   // metres in front of the camera
    float height;  // above the ground: 1.2 a chest, 1.8 a head
};

TEST_F(HeldWeaponTest, NoWeaponCoversAnOpponentComingUpOnTheRight) {
    ASSERT_TRUE(LoadAt(0));
    Frames(2);
    const Transform& view = Camera::Main()->GetTransform();
    const Vector3 ground = view.Position() - Vector3(0.0f, 1.6f, 0.0f);
    // Along the road, level with the ground, whatever the camera's tilt.
    const Vector3 ahead = glm::normalize(Vector3(view.Forward().x, 0.0f, view.Forward().z));
    const Vector3 right{ahead.z, 0.0f, -ahead.x};
    // From where a soldier starts its walk to the distance at which it strikes (3.6 m).
    const std::array<Approach, 9> approaches{{{0.6f, 3.6f, 1.2f},
                                              {1.0f, 3.6f, 1.2f},
                                              {0.6f, 3.6f, 1.8f},
                                              {1.0f, 5.0f, 1.2f},
                                              {1.5f, 5.0f, 1.2f},
                                              {1.5f, 8.0f, 1.2f},
                                              {2.5f, 8.0f, 1.2f},
                                              {2.5f, 12.0f, 1.2f},
                                              {3.5f, 12.0f, 1.8f}}};
    ASSERT_GE(Hand().ChildCount(), 11u);
    for (const Transform* weapon : Hand().Children()) {
        SCOPED_TRACE(weapon->GetGameObject().Name());
        const std::vector<Rect> boxes = ScreenBoxesOf(*weapon);
        ASSERT_FALSE(boxes.empty()) << "the weapon is drawn on screen";
        float rightmost = 0.0f;
        for (const Rect& box : boxes) rightmost = std::max(rightmost, box.Max().x);
        EXPECT_GT(rightmost, kScreenWidth * 0.75f) << "at the right";
        for (const Approach& at : approaches) {
            const Vector3 world =
                ground + right * at.right + ahead * at.ahead + Vector3(0.0f, at.height, 0.0f);
            const Vector2 pixel = ScreenPointOf(world);
            if (pixel.x < 0.0f || pixel.x >= kScreenWidth) continue;
            for (const Rect& box : boxes) {
                EXPECT_FALSE(Inside(box, pixel))
                    << "an opponent " << at.right << " m right, " << at.ahead << " m ahead at "
                    << at.height << " m high lands at (" << pixel.x << ", " << pixel.y
                    << ") inside a piece of the weapon (" << box.x << ", " << box.y << ") - ("
                    << box.Max().x << ", " << box.Max().y << ")";
            }
        }
    }
}

}  // namespace
}  // namespace dv::test
