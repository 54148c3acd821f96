/*
 * Tests prefabs from JSON file to live object: reading them through the library, copying them,
 * placing them in scenes, nesting them in other prefabs and refusing a faulty one. The fixture
 * writes a soldier prefab whose references point at its own parts, and one shared check confirms
 * that they land inside whichever copy it is given. A test writes any further files it needs
 * before it asks the library or loads a scene, then inspects the resulting objects.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "tests/sceneio/FieldProbe.h"
#include "tests/sceneio/SceneDataTest.h"

namespace dv::test {
namespace {

// A soldier whose probes point inside itself: at its hand, at its body's probe, at its root.
constexpr const char* kSoldier = R"json({"name": "Soldier", "tag": "Enemy",
    "components": [{"type": "FieldProbe", "SetNum": 1, "target": {"ref": "Body/Hand"},
                    "peer": {"ref": "Body"}, "anchor": {"ref": "."}}],
    "children": [{"name": "Body", "components": [{"type": "FieldProbe", "target": {"ref": "."}}],
                  "children": [{"name": "Hand"}]}]})json";

class PrefabTest : public SceneDataTest {
protected:
    // The base constructor has already made the prefabs folder. The file has to exist before a
    // test first asks the library for "Soldier".
    PrefabTest() { WritePrefab("Soldier", kSoldier); }

    // The path starts below root, so "Body/Hand" is the Hand under root's child Body. Gives
    // nullptr when nothing matches.
    static GameObject* Below(GameObject* root, std::string_view path) {
        Transform* found = root->GetTransform().Find(path);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }

    // Checks that the probes of a soldier copy point inside that copy.
    static void ExpectSelfContained(GameObject* soldier) {
        auto* probe = soldier->GetComponent<FieldProbe>();
        GameObject* body = Below(soldier, "Body");
        ASSERT_NE(probe, nullptr);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(probe->target.Get(), Below(soldier, "Body/Hand"));
        EXPECT_EQ(probe->peer.Get(), body->GetComponent<FieldProbe>());
        EXPECT_EQ(probe->anchor.Get(), &soldier->GetTransform());
        // Body wrote "." for its target, yet this is the soldier: the dot means the root of the
        // prefab, not the object holding the component.
        EXPECT_EQ(body->GetComponent<FieldProbe>()->target.Get(), soldier);
    }
};

// A soldier carries two probes, one on the root and one on Body, so two copies make the four
// awakes counted below.
TEST_F(PrefabTest, InstantiatedTwiceGivesIndependentCopiesWhoseReferencesStayInside) {
    const Prefab* prefab = library.Find("Soldier");
    ASSERT_NE(prefab, nullptr);
    GameObject* first = prefab->Instantiate();
    GameObject* second = prefab->Instantiate(Vector3(5, 0, 0), Rotation::Euler(0, 180, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetScene(), &engine.Scenes().Active());
    EXPECT_EQ(second->GetTransform().Position(), Vector3(5, 0, 0));

    ExpectSelfContained(first);
    ExpectSelfContained(second);
    // Every probe of both copies woke, and saw its reference already set.
    EXPECT_EQ(FieldProbe::awakeCount, 4);
    EXPECT_EQ(first->GetComponent<FieldProbe>()->seenInAwake.target, Below(first, "Body/Hand"));

    // A write to the first copy must not reach the second, which keeps the 1 from the prefab.
    first->GetComponent<FieldProbe>()->SetNum = 50;
    EXPECT_EQ(second->GetComponent<FieldProbe>()->SetNum, 1);
    Object::Destroy(first);
    engine.Tick();
    ExpectSelfContained(second);
}

TEST_F(PrefabTest, SceneInstancesTakeTheirOwnNamesPosesAndOverrides) {
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Level1", "children": [
            {"prefab": "Soldier", "name": "Soldier1", "position": [1, 0, 8],
             "set": {"FieldProbe": {"SetNum": 2, "title": "first",
                                    "waypoints": [{"ref": "Level1/Stop"}]}}},
            {"prefab": "Soldier", "position": [3, 0, 8], "children": [{"name": "Hat"}]},
            {"name": "Stop"}]}]})json");
    ASSERT_TRUE(Load("GamePlay"));

    GameObject* renamed = At("Level1/Soldier1");
    ASSERT_NE(renamed, nullptr);
    auto* probe = renamed->GetComponent<FieldProbe>();
    EXPECT_EQ(probe->SetNum, 2);
    EXPECT_EQ(probe->title, "first");
    // References in "set" are written in the scene, so they start at the scene's roots.
    ASSERT_EQ(probe->waypoints.size(), 1u);
    EXPECT_EQ(probe->waypoints[0].Get(), At("Level1/Stop"));
    EXPECT_EQ(renamed->GetTransform().LocalPosition(), Vector3(1, 0, 8));
    EXPECT_EQ(renamed->Tag(), "Enemy");
    // The override is applied before Awake runs, so the probe saw 2 there and not the prefab's 1.
    EXPECT_EQ(probe->seenInAwake.SetNum, 2);
    // The scene overrides SetNum, title and waypoints; target, peer and anchor still come from the
    // prefab and point into the copy.
    ExpectSelfContained(renamed);

    GameObject* plain = At("Level1/Soldier");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<FieldProbe>()->SetNum, 1);
    EXPECT_EQ(plain->GetTransform().LocalPosition(), Vector3(3, 0, 8));
    EXPECT_NE(Below(plain, "Hat"), nullptr);
    // Hat, added by the scene, comes after the prefab's own children, so Body keeps index 0.
    EXPECT_EQ(Below(plain, "Body")->GetTransform().SiblingIndex(), 0u);
    ExpectSelfContained(plain);
}

TEST_F(PrefabTest, PrefabsNestInstancesAndVariantsAndFieldsHoldTemplates) {
    // A variant: a prefab whose root is itself an instance of Soldier, with SetNum raised from 1
    // to 10.
    WritePrefab("Elite", R"json({"prefab": "Soldier", "name": "Elite",
        "set": {"FieldProbe": {"SetNum": 10}}})json");
    WritePrefab("Squad", R"json({"name": "Squad",
        "components": [{"type": "FieldProbe", "spawn": {"prefab": "Soldier"},
                        "target": {"ref": "Second/Body/Hand"}}],
        "children": [{"prefab": "Soldier", "name": "First"},
                     {"prefab": "Elite", "name": "Second"}]})json");
    const Prefab* squadPrefab = library.Find("Squad");
    ASSERT_NE(squadPrefab, nullptr);
    GameObject* squad = squadPrefab->Instantiate();
    ASSERT_NE(squad, nullptr);

    GameObject* first = Below(squad, "First");
    GameObject* second = Below(squad, "Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetComponent<FieldProbe>()->SetNum, 1);
    EXPECT_EQ(second->GetComponent<FieldProbe>()->SetNum, 10);
    ExpectSelfContained(first);
    ExpectSelfContained(second);
    auto* squadProbe = squad->GetComponent<FieldProbe>();
    EXPECT_EQ(squadProbe->target.Get(), Below(squad, "Second/Body/Hand"));
    // The field holds the library's own template, not a copy of it, so the pointers are equal.
    EXPECT_EQ(squadProbe->spawn, library.Find("Soldier"));

    // Read once and kept: the files may go, the prefabs stay.
    std::filesystem::remove(PrefabPath("Soldier"));
    std::filesystem::remove(PrefabPath("Elite"));
    EXPECT_EQ(library.Find("Soldier"), squadProbe->spawn);
    EXPECT_NE(squadPrefab->Instantiate(), nullptr);
}

TEST_F(PrefabTest, BrokenPrefabIsRefusedAndLeavesNoObjectBehind) {
    WritePrefab("Broken", R"json({"name": "Broken", "children": [
        {"name": "Body", "components": [{"type": "FieldProbe", "SetNum": 1}]},
        {"name": "Arm", "components": [{"type": "FieldProbe", "SetNum": "one"}]}]})json");
    // Body is sound and comes before the faulty Arm, so anything built from it and left behind by
    // the refusal would show up in this count.
    const std::size_t objectsBefore = engine.ObjectCount();

    std::string error;
    EXPECT_EQ(library.Get("Broken", error), nullptr);
    // The message goes from the outside in: prefab, file, object path from the prefab's root,
    // component and field, then the value as written in JSON.
    EXPECT_EQ(error, "prefab 'Broken' is broken: " + PrefabPath("Broken") +
                         ": object 'Broken/Arm', field 'FieldProbe.SetNum': expected an "
                         "integer, got \"one\"");
    EXPECT_EQ(engine.ObjectCount(), objectsBefore);
    EXPECT_EQ(FieldProbe::awakeCount, 0);
}

}  // namespace
}  // namespace dv::test
