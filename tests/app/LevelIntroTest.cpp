#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/gameplay/GamePlayManager.h"
#include "tests/support/ContentLevelFixture.h"

namespace dv::test {
namespace {

// The repository's levels as they open: the levels with an intro show it through its own
// cameras with the HUD hidden, then hand over to the player's camera with the HUD back; the
// others start on the player's camera.
class LevelIntro : public ContentLevelFixture {
protected:
    // The camera that paints last, over every other: what the player sees.
    static const Camera* Seen() {
        const std::vector<Camera*> cameras = Camera::AllActive();
        return cameras.empty() ? nullptr : cameras.back();
    }
    static std::string SeenPath(const Transform& level) {
        const Camera* camera = Seen();
        if (camera == nullptr) return "none";
        std::string path;
        for (const Transform* at = &camera->GetTransform(); at != nullptr && at != &level;
             at = at->Parent()) {
            path = "/" + at->GetGameObject().Name() + path;
        }
        return path.substr(1);
    }
};

struct Opening {
    int index;
    bool intro;
};

TEST_F(LevelIntro, IntroCamerasComeFirstThenThePlayersCameraTakesOverWithTheHud) {
    const std::vector<Opening> openings = {{0, false}, {7, true}, {9, true}};
    for (const Opening& opening : openings) {
        SCOPED_TRACE("level index " + std::to_string(opening.index));
        ASSERT_TRUE(LoadAt(opening.index));
        const Transform& level =
            Manager().Levels[static_cast<std::size_t>(opening.index)]->GetTransform();
        if (opening.intro) {
            Seconds(1.0f);
            EXPECT_EQ(SeenPath(level), "CutScene/Cam0") << "the opening shot";
            EXPECT_FALSE(Shown("GamePlayPanel"));
            Seconds(2.0f);
            EXPECT_EQ(SeenPath(level), "CutScene/Cam1") << "the second shot";
            EXPECT_FALSE(Shown("GamePlayPanel"));
            Seconds(1.3f);
            EXPECT_TRUE(level.Find("CutScene/IntroBody")->GetGameObject().ActiveInHierarchy())
                << "the player's body runs off before the hand-over";
            EXPECT_FALSE(Shown("GamePlayPanel"));
            Seconds(0.4f);
            EXPECT_FALSE(level.Find("CutScene")->GetGameObject().ActiveSelf()) << "it ended";
        }
        EXPECT_EQ(SeenPath(level), "Player/Main Camera");
        EXPECT_TRUE(Shown("GamePlayPanel"));
        EXPECT_TRUE(level.GetGameObject().ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace dv::test
