/*
 * Checks when a window breaks: an intact one shows its pane and hides its shards, and breaking
 * swaps the two. The window comes from JSON written here or from a prefab. The contact that breaks
 * it is then made by a scripted throw, a simulated tap or a collider moved by hand. Objects are
 * looked up by name, so a level has to be loaded first.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/gameplay/Layers.h"
#include "game/opponents/GlassBreak.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

// A window 5 m ahead: its pane (a thin box on the window's kinematic body) and the broken pane.
class GlassTest : public OpponentLevel {
protected:
    void LoadWindow() {
        const json window = {
            {"name", "Window"},
            {"position", {0, 2.2, 5}},
            {"components",
             {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
              {{"type", "GlassBreak"},
               {"glass", {{"ref", "Window/Pane"}}},
               {"brokenGlass", {{"ref", "Window/Shards"}}}}}},
            {"children",
             {{{"name", "Pane"},
               {"components",
                {{{"type", "BoxCollider"}, {"size", {1.5, 1.5, 0.9}}},
                 {{"type", "MeshRenderer"}, {"mesh", "Box"}, {"color", "#A8D8F0"}}}}},
              {{"name", "Shards"}, {"active", false}}}}};
        // Kinematic, so it stays where the test puts it. It waits at z 12, 7 m beyond the window,
        // out of contact until it is moved.
        const json stone = {{"name", "Stone"},
                            {"position", {0, 2.2, 12}},
                            {"components",
                             {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                              {{"type", "SphereCollider"}, {"radius", 0.1}, {"isTrigger", true}}}}};
        LoadWith({}, {window, stone});
    }
    // Both flags must hold, so a window with only one half swapped does not count as intact.
    static bool Intact() { return Named("Pane")->ActiveSelf() && !Named("Shards")->ActiveSelf(); }
};

TEST_F(GlassTest, ThePlayersKnifeBreaksTheWindowOnce) {
    LoadWindow();
    ASSERT_TRUE(Intact());
    ThrowAt("Window/Pane");
    EXPECT_FALSE(Named("Pane")->ActiveSelf());
    EXPECT_TRUE(Named("Shards")->ActiveSelf());
    // Put back by hand, it stays as it is: a window breaks once.
    Named("Pane")->SetActive(true);
    Named("Shards")->SetActive(false);
    // Called directly, with no contact involved. The swap was undone above, so a second break
    // would show in the flags.
    On<QX::GlassBreak>("Window")->Break();
    EXPECT_TRUE(Intact());
}

TEST_F(GlassTest, TheWindowPrefabBreaksWhereThePlayerTapsIt) {
    LoadWith({}, {Unit("Window", "ShopWindow", {0.5f, 2.0f, 6.0f})});
    ASSERT_TRUE(At("ShopWindow/Pane")->ActiveSelf());
    TapToThrow(At("ShopWindow/Pane")->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return On<QX::GlassBreak>("ShopWindow")->IsBroken(); }, 1.0f));
    EXPECT_FALSE(At("ShopWindow/Pane")->ActiveSelf());
    EXPECT_TRUE(At("ShopWindow/Shards")->ActiveSelf());
}

TEST_F(GlassTest, SomethingElsePassingThroughLeavesItWhole) {
    LoadWindow();
    // Three frames inside the window let the contact be reported, and three frames away end it, so
    // the next layer begins with a fresh entry.
    for (int layer : {0, 9}) {
        GameObject& stone = *Named("Stone");
        stone.SetLayer(layer);
        stone.GetTransform().SetPosition({0, 2.2, 5});
        Frames(3);
        stone.GetTransform().SetPosition({0, 2.2, 12});
        Frames(3);
        EXPECT_TRUE(Intact()) << "layer " << layer;
    }
    // The control case: the same stone and position do break the pane, which shows that the passes
    // above failed because of the layer and not for want of contact.
    Named("Stone")->SetLayer(QX::Layers::kPlayerBullet);
    Named("Stone")->GetTransform().SetPosition({0, 2.2, 5});
    Frames(3);
    EXPECT_FALSE(Intact()) << "the same contact on the player's layer breaks it";
}

}  // namespace
}  // namespace dv::test
