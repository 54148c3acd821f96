/*
 * Exercises prefabs that a scene places inactive. Loading makes just the root object, named,
 * tagged and posed, while its components, its children and the additions from the scene file wait.
 * Activating the root, looking up a path below it, or resolving a reference that needs its
 * contents triggers the build, which fills that same object. Most tests write the scene over
 * prefabs the fixture has already written, load it, and then compare the object tree, the
 * references and the shared count of Awake calls. Those counts are absolute, so a test has to
 * start with the counter at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/sceneio/FieldProbe.h"
#include "tests/sceneio/SceneDataTest.h"

namespace dv::test {
namespace {

// A scene that places a level prefab as the gameplay scene does: inactive, referred to by a
// manager, the level's parts referring below its root, to itself and to the scene's roots.
class DeferredLevelTest : public SceneDataTest {
protected:
    // Both prefab files are written before a test body runs, so a scene can name the level at
    // once. The level itself places Soldier, as an inactive child.
    DeferredLevelTest() {
        WritePrefab("Soldier", R"json({"name": "Soldier", "tag": "Enemy",
            "components": [{"type": "FieldProbe", "SetNum": 5}]})json");
        // The references use three spellings. "Rail/Point1" starts below the prefab's root,
        // "/Manager" starts at the scene's roots, and "." is the prefab's root even when written
        // on Point1, two levels down.
        WritePrefab("levels/Level1", R"json({"name": "Level1", "tag": "Level",
            "position": [0, 0, 40],
            "components": [{"type": "FieldProbe", "SetNum": 1, "anchor": {"ref": "Rail/Point1"}}],
            "children": [
                {"name": "Rail", "children": [
                    {"name": "Point0", "position": [0, 0, 0]},
                    {"name": "Point1", "position": [0, 0, 8], "components": [
                        {"type": "FieldProbe", "target": {"ref": "/Manager"},
                         "waypoints": [{"ref": "."}, {"ref": "Rail/Point0"}]}]}]},
                {"prefab": "Soldier", "name": "Hidden", "active": false}]})json");
    }

    // The scene: a manager (with MANAGERFIELDS, ", "-led), then two copies of the level, the
    // second renamed, posed, with an override on its root and a child of its own.
    void WriteGamePlay(const std::string& managerFields = "") {
        // managerFields lands inside the manager's probe, right after the waypoints list. An empty
        // string leaves the JSON valid; anything else needs its leading comma. The order of the
        // objects matters too: Root(0) is the manager, Root(1) is Level1 and Root(2) is Level2.
        WriteScene("GamePlay", R"json({"objects": [
            {"name": "Manager", "components": [{"type": "FieldProbe",
                "waypoints": [{"ref": "Level1"}, {"ref": "Level2"}])json" +
                                   managerFields + R"json(}]},
            {"prefab": "levels/Level1", "active": false},
            {"prefab": "levels/Level1", "name": "Level2", "active": false, "position": [5, 0, 0],
             "set": {"FieldProbe": {"SetNum": 2}},
             "children": [{"name": "Extra", "components": [
                 {"type": "FieldProbe", "target": {"ref": "Manager"}}]}]}]})json");
    }

    // Roots are counted in the order of the scene file; at() throws on an index past the end
    // instead of reading beyond the list.
    GameObject& Root(std::size_t index) {
        return *engine.Scenes().Active().RootObjects().at(index);
    }
    // Holds for scenes from WriteGamePlay, whose first root carries a FieldProbe. The Manager of
    // the Eager scene has none, so this must not be called there.
    FieldProbe& Manager() { return *Root(0).GetComponent<FieldProbe>(); }

    // Every object below ROOT as "path tag position probe-numbers", to compare two builds.
    static std::vector<std::string> Describe(const GameObject& root) {
        std::vector<std::string> lines;
        // The argument true takes in inactive objects, so Hidden gets a line as well. Parents come
        // before their children, and siblings keep their order.
        for (const GameObject* object : root.SelfAndDescendants(true)) {
            std::string line;
            // Names are put in front while climbing to the scene's root, so Point1 grows from
            // "Point1/" to "Rail/Point1/" to "Level2/Rail/Point1/".
            for (const GameObject* at = object; at != nullptr; at = at->ParentObject())
                line = at->Name() + "/" + line;
            // The position is local and its y is left out. std::to_string writes six decimals,
            // hence "5.000000,0.000000" for Level2.
            const Vector3 position = object->GetTransform().LocalPosition();
            line += " " + object->Tag() + " " + std::to_string(position.x) + "," +
                    std::to_string(position.z) + (object->ActiveSelf() ? " on" : " off");
            // Writing SetNum makes a lost override visible: a root still showing the prefab's 1
            // would not match the expected 2.
            for (const FieldProbe* probe : object->GetComponents<FieldProbe>())
                line += " probe" + std::to_string(probe->SetNum);
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(DeferredLevelTest, AnInactiveLevelWaitsAndIsBuiltAsAtOnceOnItsFirstActivation) {
    WriteGamePlay();
    ASSERT_TRUE(Load("GamePlay"));
    // These references stay good across the activation because the build fills the objects already
    // placed rather than replacing them.
    GameObject& level = Root(1);
    GameObject& renamed = Root(2);
    // Placed, named, tagged and posed, but nothing below it yet.
    for (GameObject* waiting : {&level, &renamed}) {
        EXPECT_TRUE(waiting->HasDeferredContent()) << waiting->Name();
        EXPECT_FALSE(waiting->ActiveSelf());
        EXPECT_EQ(waiting->GetTransform().ChildCount(), 0u);
    }
    EXPECT_EQ(level.Tag(), "Level");
    EXPECT_EQ(renamed.Name(), "Level2");
    EXPECT_EQ(renamed.GetTransform().LocalPosition(), Vector3(5, 0, 0));
    // The manager's list holds the very objects that the build fills.
    ASSERT_EQ(Manager().waypoints.size(), 2u);
    EXPECT_EQ(Manager().waypoints[0].Get(), &level);
    EXPECT_EQ(Manager().waypoints[1].Get(), &renamed);
    EXPECT_EQ(FieldProbe::awakeCount, 1) << "only the manager woke";

    // Activation is what triggers the build. It concerns this instance alone, though both come
    // from the same prefab.
    renamed.SetActive(true);
    EXPECT_FALSE(renamed.HasDeferredContent());
    EXPECT_TRUE(level.HasDeferredContent()) << "the other level still waits";
    // The root shows 5,0 instead of the prefab's 0,40 because the instance's position replaces it,
    // and probe2 because "set" overrides the prefab's 1. Point1 and Extra give no SetNum and show
    // the default 1, while Hidden has Soldier's 5. Extra, added by the scene file, follows the
    // prefab's own children.
    EXPECT_EQ(Describe(renamed), (std::vector<std::string>{
                                     "Level2/ Level 5.000000,0.000000 on probe2",
                                     "Level2/Rail/ Untagged 0.000000,0.000000 on",
                                     "Level2/Rail/Point0/ Untagged 0.000000,0.000000 on",
                                     "Level2/Rail/Point1/ Untagged 0.000000,8.000000 on probe1",
                                     "Level2/Hidden/ Enemy 0.000000,0.000000 off probe5",
                                     "Level2/Extra/ Untagged 0.000000,0.000000 on probe1",
                                 }));
    // References below the root, to the root itself, to the scene's roots and from the scene
    // file's own child, all resolved in the level that was built.
    auto* rootProbe = renamed.GetComponent<FieldProbe>();
    const Transform* point1 = renamed.GetTransform().Find("Rail/Point1");
    ASSERT_NE(point1, nullptr);
    EXPECT_EQ(rootProbe->anchor.Get(), point1);
    auto* pointProbe = point1->GetGameObject().GetComponent<FieldProbe>();
    EXPECT_EQ(pointProbe->target.Get(), &Root(0));
    ASSERT_EQ(pointProbe->waypoints.size(), 2u);
    // "." leads to the instance, now named Level2, so it does not depend on the name in the prefab
    // file.
    EXPECT_EQ(pointProbe->waypoints[0].Get(), &renamed);
    EXPECT_EQ(pointProbe->waypoints[1].Get(),
              &renamed.GetTransform().Find("Rail/Point0")->GetGameObject());
    EXPECT_EQ(renamed.GetTransform()
                  .Find("Extra")
                  ->GetGameObject()
                  .GetComponent<FieldProbe>()
                  ->target.Get(),
              &Root(0));
    // Its Awake saw every field set, as in a build at once; the hidden soldier sleeps.
    EXPECT_TRUE(pointProbe->seenInAwake.ran);
    // This pointer was copied during Awake, so a match proves the reference was resolved before
    // Awake ran, not merely by the time of this check.
    EXPECT_EQ(pointProbe->seenInAwake.target, &Root(0));
    // Hidden is inactive itself, so activating its parent does not wake it.
    EXPECT_FALSE(renamed.GetTransform()
                     .Find("Hidden")
                     ->GetGameObject()
                     .GetComponent<FieldProbe>()
                     ->IsAwake());
    // The four are the probes of the root, Point1, Hidden and Extra; true counts the inactive
    // Hidden.
    EXPECT_EQ(renamed.GetComponentsInChildren<FieldProbe>(true).size(), 4u)
        << "an inactive part inside the prefab is built with it";

    // The same instance placed active is built at once: the same tree.
    WriteScene("Eager", R"json({"objects": [{"name": "Manager"},
        {"prefab": "levels/Level1", "name": "Level2", "position": [5, 0, 0],
         "set": {"FieldProbe": {"SetNum": 2}},
         "children": [{"name": "Extra", "components": [
             {"type": "FieldProbe", "target": {"ref": "Manager"}}]}]}]})json");
    // The description must be taken before the next load, which frees this scene's objects and
    // leaves renamed dangling.
    const std::vector<std::string> lazily = Describe(renamed);
    ASSERT_TRUE(Load("Eager"));
    EXPECT_FALSE(Root(1).HasDeferredContent());
    EXPECT_EQ(Describe(Root(1)), lazily);
}

// What a reference needs decides whether the level is built. The waiting root already exists with
// its transform, so pointing at either costs nothing, whereas its components and anything below it
// appear with the build.
TEST_F(DeferredLevelTest, AReferenceIntoAWaitingLevelOrToItsComponentsBuildsItAsleep) {
    struct Case {
        const char* what;
        const char* managerFields;
        bool built;
    };
    const Case cases[] = {
        {"an object below its root", R"(, "target": {"ref": "Level1/Rail/Point1"})", true},
        {"a component on its root", R"(, "peer": {"ref": "Level1"})", true},
        {"the root itself", R"(, "target": {"ref": "Level1"})", false},
        {"the root's transform", R"(, "anchor": {"ref": "Level1"})", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        WriteGamePlay(each.managerFields);
        ASSERT_TRUE(Load("GamePlay"));
        GameObject& level = Root(1);
        EXPECT_EQ(level.HasDeferredContent(), !each.built);
        EXPECT_TRUE(Root(2).HasDeferredContent()) << "the level nobody refers into waits";
        FieldProbe& manager = Manager();
        EXPECT_TRUE(manager.target || manager.peer || manager.anchor) << "resolved";
        // Singles out the first case. In the third, target is the level's root, for which these
        // checks would be wrong.
        if (manager.target && manager.target.Get() != &level) {
            EXPECT_EQ(manager.target->Name(), "Point1");
            EXPECT_TRUE(manager.target->GetTransform().IsChildOf(level.GetTransform()));
            // The build happens without activation: the level stays inactive, so its probes do not
            // wake.
            EXPECT_FALSE(manager.target->GetComponent<FieldProbe>()->IsAwake());
            // The manager wakes with the scene, so the level had to be built before that for its
            // Awake to see Point1.
            EXPECT_EQ(manager.seenInAwake.target, manager.target.Get()) << "set before Awake";
        }
        if (manager.peer) {
            EXPECT_EQ(manager.peer.Get(), level.GetComponent<FieldProbe>());
        }
        if (manager.anchor) {
            EXPECT_EQ(manager.anchor.Get(), &level.GetTransform());
        }
    }
}

TEST_F(DeferredLevelTest, ALookupByPathBuildsAWaitingLevelAndASearchByNameSkipsIt) {
    WriteGamePlay();
    ASSERT_TRUE(Load("GamePlay"));
    GameObject& renamed = Root(2);
    // A search by name gives null and leaves the level waiting, while the path lookup below has to
    // build it to answer.
    EXPECT_EQ(GameObject::Find("Extra"), nullptr);
    EXPECT_TRUE(renamed.HasDeferredContent());
    const Transform* extra = renamed.GetTransform().Find("Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(renamed.HasDeferredContent());
    EXPECT_FALSE(extra->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("Extra"), nullptr) << "inactive, as if built with the scene";
    renamed.SetActive(true);
    // The pointer obtained while the level slept is still the right object, so activation did not
    // build a second copy.
    EXPECT_EQ(GameObject::Find("Extra"), &extra->GetGameObject());
}

TEST_F(DeferredLevelTest, SwitchedOffAndOnAgainItIsBuiltOnceAndWakesOnce) {
    WriteGamePlay();
    ASSERT_TRUE(Load("GamePlay"));
    GameObject& level = Root(1);
    level.SetActive(true);
    // Counts are taken after the first activation, so anything a second build or a second Awake
    // added would show as a difference.
    const std::size_t objects = engine.ObjectCount();
    // A Ref turns false once its object is freed, so replacing Point0 would be noticed where a raw
    // pointer would dangle.
    const Ref<GameObject> point0(&level.GetTransform().Find("Rail/Point0")->GetGameObject());
    const int awakened = FieldProbe::awakeCount;
    level.SetActive(false);
    // A frame runs while the level is off and another after it is back on, so work put off to the
    // tick is covered as well.
    engine.Tick();
    level.SetActive(true);
    engine.Tick();
    EXPECT_EQ(engine.ObjectCount(), objects);
    EXPECT_EQ(FieldProbe::awakeCount, awakened);
    ASSERT_TRUE(point0);
    EXPECT_EQ(level.GetTransform().Find("Rail/Point0"), &point0->GetTransform());
    EXPECT_TRUE(point0->ActiveInHierarchy());
}

TEST_F(DeferredLevelTest, AWaitingLevelGoesWithItsSceneAndTheNextLoadPlacesItAfresh) {
    WriteGamePlay();
    WriteScene("Menu", R"json({"objects": [{"name": "MenuRoot"}]})json");
    ASSERT_TRUE(Load("GamePlay"));
    // Held as a Ref because the load of Menu frees the object; testing a Ref afterwards is valid,
    // using a plain reference would not be.
    const Ref<GameObject> waiting(&Root(1));
    ASSERT_TRUE(Load("Menu"));
    EXPECT_FALSE(waiting) << "freed, unbuilt, with the scene";
    ASSERT_TRUE(Load("GamePlay"));
    // The root has to be fetched again, since the one from the first load is gone.
    GameObject& level = Root(1);
    EXPECT_TRUE(level.HasDeferredContent());
    level.SetActive(true);
    const Transform* point1 = level.GetTransform().Find("Rail/Point1");
    ASSERT_NE(point1, nullptr);
    // "/Manager" is the manager of this load, not of the one before.
    EXPECT_EQ(point1->GetGameObject().GetComponent<FieldProbe>()->target.Get(), &Root(0));
}

TEST_F(DeferredLevelTest, BadDataFoundAtTheFirstActivationLeavesTheLevelEmpty) {
    // Fine comes before Bad, so a sound child precedes the fault. The empty child list below shows
    // that it does not survive the failed build.
    WritePrefab("levels/Broken", R"json({"name": "Broken", "children": [
        {"name": "Fine", "components": [{"type": "FieldProbe"}]},
        {"name": "Bad", "components": [{"type": "FieldProbe", "SetNum": "two"}]}]})json");
    WriteScene("GamePlay", R"json({"objects": [
        {"prefab": "levels/Broken", "active": false}]})json");
    // The load succeeds because the faulty child is not built until the level is activated.
    ASSERT_TRUE(Load("GamePlay"));
    GameObject& level = Root(0);
    level.SetActive(true);
    // The failure does not undo the activation: the root stays in the scene, active and without
    // children, also after the next tick.
    EXPECT_TRUE(level.ActiveInHierarchy());
    EXPECT_EQ(level.GetTransform().ChildCount(), 0u);
    EXPECT_EQ(FieldProbe::awakeCount, 0) << "nothing of the failed build woke";
    engine.Tick();
    EXPECT_EQ(engine.Scenes().Active().RootObjects().size(), 1u);
}

}  // namespace
}  // namespace dv::test
