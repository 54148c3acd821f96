/*
 * Checks that physics components described as JSON reach the engine with their values and then
 * simulate. The fixture writes the scene text to a temporary directory, registers the component
 * types, loads the scene through a JsonSceneSource and runs one frame. Each test then fetches
 * objects by path and reads them back or lets them move. The expected numbers repeat or follow
 * from those in kStopScene, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/ReferenceScope.h"
#include "engine/setup/EngineComponents.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

// A floor, a crate dropped on it, and a soldier's arm: every physics component with its fields.
constexpr const char* kStopScene = R"json({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [
     {"type": "BoxCollider", "size": [20, 1, 20]}]},
  {"name": "Crate", "position": [0, 3, 0], "layer": 8, "components": [
     {"type": "Rigidbody", "mass": 2.5, "drag": 0.5, "angularDrag": 0.2,
      "constraints": "FreezeRotation"},
     {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, 0]},
     {"type": "SphereCollider", "radius": 0.75, "isTrigger": true}]},
  {"name": "Soldier", "position": [5, 2, 0], "components": [
     {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
     {"type": "CapsuleCollider", "radius": 0.2, "height": 1.2, "direction": "X",
      "center": [0, 0.1, 0]}],
   "children": [
     {"name": "Arm", "position": [0, -0.8, 0], "components": [
        {"type": "Rigidbody", "mass": 3},
        {"type": "CapsuleCollider", "radius": 0.1, "height": 0.6},
        {"type": "CharacterJoint", "connectedBody": {"ref": "Soldier"}, "anchor": [0, 0.3, 0],
         "axis": [0, 1, 0], "swingAxis": [1, 0, 0], "lowTwistLimit": -10,
         "highTwistLimit": 30, "swing1Limit": 25, "swing2Limit": 35, "enableCollision": true}]},
     {"name": "Hand", "position": [0, -1.4, 0], "components": [
        {"type": "Rigidbody"},
        {"type": "SphereCollider", "radius": 0.1},
        {"type": "HingeJoint", "connectedBody": {"ref": "Soldier/Arm"}, "useLimits": true,
         "minAngle": -45, "maxAngle": 60}]},
     {"name": "Knife", "position": [0.2, -1.4, 0], "components": [
        {"type": "Rigidbody"},
        {"type": "BoxCollider", "size": [0.05, 0.05, 0.3]},
        {"type": "FixedJoint", "connectedBody": {"ref": "Soldier/Hand"}}]}]}]})json";

class PhysicsSceneDataTest : public ::testing::Test {
protected:
    PhysicsSceneDataTest() {
        // Registration comes before Load, because the scene names its components by type string
        // and the source looks to this registry for them.
        RegisterEngineComponents(registry);
        std::filesystem::create_directories(content.Path() / "prefabs");
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before Load reads it.
        std::ofstream(content.Path() / "Stop.json") << kStopScene;
        engine.AddSystem<PhysicsWorld>();
        engine.Scenes().AddToBuild(
            "Stop", std::make_unique<JsonSceneSource>((content.Path() / "Stop.json").string(),
                                                      registry, library));
        engine.Scenes().Load("Stop");
        engine.Tick();
    }

    // Takes names joined by slashes from a root object down, as in "Soldier/Arm", the same form
    // the scene's own refs use. The tests dereference the result directly, so the path must name
    // an object in kStopScene.
    GameObject* At(const char* path) {
        return ReferenceScope{&engine.Scenes().Active(), nullptr}.Resolve(path);
    }

    // Members are built in this order and destroyed in reverse: the directory exists before the
    // library is given a path inside it, and the engine goes first, while the registry, library
    // and files are still there.
    test::TempDir content{"physicsscene"};
    ComponentRegistry registry;
    PrefabLibrary library{content.Path() / "prefabs", registry};
    Engine engine;
};

TEST_F(PhysicsSceneDataTest, SceneDataSetsEveryPhysicsField) {
    ASSERT_EQ(engine.Scenes().Active().Name(), "Stop");
    auto* crate = At("Crate")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(crate->Mass(), 2.5f);
    EXPECT_FLOAT_EQ(crate->Drag(), 0.5f);
    EXPECT_FLOAT_EQ(crate->AngularDrag(), 0.2f);
    EXPECT_TRUE(crate->FreezeRotation());
    EXPECT_TRUE(At("Crate")->GetComponent<SphereCollider>()->IsTrigger());
    EXPECT_FLOAT_EQ(At("Crate")->GetComponent<SphereCollider>()->Radius(), 0.75f);

    auto* soldier = At("Soldier")->GetComponent<Rigidbody>();
    EXPECT_TRUE(soldier->IsKinematic());
    EXPECT_FALSE(soldier->UseGravity());
    auto* body = At("Soldier")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(body->Direction(), CapsuleDirection::X);
    EXPECT_FLOAT_EQ(body->Height(), 1.2f);
    EXPECT_EQ(body->Center(), Vector3(0.0f, 0.1f, 0.0f));

    auto* shoulder = At("Soldier/Arm")->GetComponent<CharacterJoint>();
    // Compares pointers: the ref must have resolved to the very Rigidbody on the Soldier object,
    // not to an equal copy.
    EXPECT_EQ(shoulder->ConnectedBody(), soldier);
    EXPECT_EQ(shoulder->Anchor(), Vector3(0.0f, 0.3f, 0.0f));
    EXPECT_EQ(shoulder->SwingAxis(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(shoulder->LowTwistLimit(), -10.0f);
    EXPECT_FLOAT_EQ(shoulder->HighTwistLimit(), 30.0f);
    EXPECT_FLOAT_EQ(shoulder->Swing1Limit(), 25.0f);
    EXPECT_FLOAT_EQ(shoulder->Swing2Limit(), 35.0f);
    EXPECT_TRUE(shoulder->EnableCollision());
    auto* wrist = At("Soldier/Hand")->GetComponent<HingeJoint>();
    EXPECT_TRUE(wrist->UseLimits());
    EXPECT_FLOAT_EQ(wrist->MinAngle(), -45.0f);
    EXPECT_FLOAT_EQ(wrist->MaxAngle(), 60.0f);
    EXPECT_EQ(At("Soldier/Knife")->GetComponent<FixedJoint>()->ConnectedBody(),
              At("Soldier/Hand")->GetComponent<Rigidbody>());
}

TEST_F(PhysicsSceneDataTest, LoadedSceneSimulates) {
    engine.RunFrames(180);
    // After 3 s the crate rests with its centre half a box above the slab, whose top is at -0.5 +
    // 0.5 = 0. Its sphere of radius 0.75 reaches lower than the box, so it would hold the crate at
    // 0.75 if it were solid and not a trigger.
    EXPECT_NEAR(At("Crate")->GetTransform().Position().y, 0.5f, 0.03f);
    // The arm hangs from the kinematic soldier; the hand and knife hang on below it.
    const Vector3 shoulder = At("Soldier/Arm")->GetTransform().TransformPoint({0.0f, 0.3f, 0.0f});
    // The arm starts at 2 - 0.8 = 1.2 and its anchor is 0.3 higher, at 1.5, which is 0.5 below the
    // soldier's origin.
    EXPECT_NEAR(shoulder.y, At("Soldier")->GetTransform().Position().y - 0.5f, 0.05f);
    EXPECT_NEAR(At("Soldier")->GetTransform().Position().y, 2.0f, 1e-5f);
    // The knife starts at 2 - 1.4 = 0.6 and must stay near there, held through hand and arm; the
    // wider tolerance leaves room for the joints to give a little.
    EXPECT_NEAR(At("Soldier/Knife")->GetTransform().Position().y, 0.6f, 0.1f);
}

}  // namespace
}  // namespace dv
