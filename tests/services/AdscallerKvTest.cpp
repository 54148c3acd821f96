// The interstitial trigger on a panel, over the real advert facades and the local networks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/Adscaller_KV.h"
#include "tests/support/GameServicesFixture.h"

namespace dv::test {
namespace {

// Brings up the Controller, services and adverts once per test. The constructor uses EXPECT
// because gtest's ASSERT macros return from the function, which a constructor does not allow.
class AdscallerKvTest : public GameServicesFixture {
protected:
    AdscallerKvTest() {
        Spawn<QX::Controller>("Controller");
        EXPECT_TRUE(StartServices());
        EXPECT_TRUE(StartAdverts());
    }

    // A switched-off panel carrying the trigger for PLACEMENT.
    GameObject& Panel(const std::string& placement) {
        GameObject* panel = GameObject::Create("Panel_" + placement);
        // Switched off before the component is added, so the trigger cannot fire until its
        // placement is set.
        panel->SetActive(false);
        panel->AddComponent<QX::Adscaller_KV>()->placement = placement;
        return *panel;
    }

    // Switches PANEL on; true when that opened an interstitial, which is then watched out.
    bool SwitchOnAndWatch(GameObject& panel) {
        panel.SetActive(true);
        // False means that nothing opened within half a second.
        const bool shown = FramesUntil([this] { return AdvertShowing(); }, 0.5f);
        if (shown) {
            EXPECT_TRUE(WatchAdvertToTheEnd());
        }
        // Switching off again makes the next switching on a fresh activation, which the repeat in
        // the test relies on.
        panel.SetActive(false);
        return shown;
    }

    // Counts exact names sent after the mark, such as ADS_INTER_Win for the placement Win.
    int Requests(const std::string& placement, std::int64_t after) {
        const std::vector<std::string> names = SentNames("gameanalytics", after);
        return static_cast<int>(std::count(names.begin(), names.end(), "ADS_INTER_" + placement));
    }
};

// With the threshold at 3, Win stays silent at levels 0 and 2 and asks at 3 and 7, so the limit is
// inclusive. Loading and Pause ask even below it.
TEST_F(AdscallerKvTest, TheWinPanelWaitsForItsLevelAndOtherPanelsAskEveryTime) {
    QX::GlobalConstant::interAdAfterLevel = 3;
    struct Case {
        const char* placement;
        int savedLevel;
        bool asks;
    };
    const Case cases[] = {
        {"Win", 0, false}, {"Win", 2, false},    {"Win", 3, true},
        {"Win", 7, true},  {"Loading", 0, true}, {"Pause", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + " at level " + std::to_string(c.savedLevel));
        QX::Controller::Instance->SetCurrentLevel(c.savedLevel);
        GameObject& panel = Panel(c.placement);
        // Every switching on asks anew: twice on, twice asked.
        for (int time = 0; time < 2; ++time) {
            // A new mark per round keeps the expected count at 1 the second time too, instead of
            // adding up to 2.
            const std::int64_t mark = LastEventId();
            EXPECT_EQ(SwitchOnAndWatch(panel), c.asks) << "switched on " << time + 1;
            EXPECT_EQ(Requests(c.placement, mark), c.asks ? 1 : 0);
            const std::vector<std::string> sent = SentNames("analytics", mark);
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "ADS_INTER_" + std::string(c.placement)),
                      c.asks ? 1 : 0)
                << "both analytics services hear of it";
        }
    }
}

}  // namespace
}  // namespace dv::test
