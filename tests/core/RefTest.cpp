/*
 * Follows Ref handles through destruction, slot reuse and a scene load to pin down when they turn
 * false. Object::Destroy only schedules the end: the object lives on until the frame finishes, so
 * the tests tick the engine before they expect a Ref to be empty. Each test builds its Engine
 * first, since GameObject::Create needs one to put the object in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/support/CodeSceneSource.h"

namespace dv {
namespace {

class Service : public Behaviour {};

void AddEmptyScene(Engine& engine, const char* name) {
    engine.Scenes().AddToBuild(
        name, std::make_unique<test::CodeSceneSource>([](Scene&, std::string&) { return true; }));
}

TEST(Ref, StaysTrueUntilTheEndOfTheFrameOfDestroyThenTurnsFalse) {
    Engine engine;
    GameObject* object = GameObject::Create("A");
    Ref<GameObject> toObject(object);
    Ref<Service> toComponent(object->AddComponent<Service>());
    Object::Destroy(object);
    EXPECT_TRUE(toObject);
    EXPECT_TRUE(toComponent);
    engine.Tick();
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    EXPECT_EQ(toObject.Get(), nullptr);
}

TEST(Ref, DestroyingOneComponentLeavesRefsToTheObject) {
    Engine engine;
    GameObject* object = GameObject::Create("A");
    Ref<Service> component(object->AddComponent<Service>());
    Object::Destroy(component.Get());
    engine.Tick();
    EXPECT_FALSE(component);
    EXPECT_TRUE(Ref<GameObject>(object));
    EXPECT_EQ(object->GetComponent<Service>(), nullptr);
}

TEST(Ref, AReusedSlotDoesNotReviveAnOldRef) {
    Engine engine;
    Ref<GameObject> old(GameObject::Create("Old"));
    Object::Destroy(old.Get());
    engine.Tick();
    // Several new objects make it likely that one takes the freed slot. The old Ref must stay
    // false even then.
    for (int i = 0; i < 8; ++i) GameObject::Create("New");
    EXPECT_FALSE(old);
}

TEST(Ref, DelayedDestroyWaitsForItsGameTime) {
    Engine engine;
    Ref<GameObject> object(GameObject::Create("A"));
    Object::Destroy(object.Get(), 1.0f);
    // 59 frames of 1/60 s come to about 0.983 s, just short of the delay; the Tick below is the
    // 60th frame.
    engine.RunFrames(59);
    EXPECT_TRUE(object);
    engine.Tick();
    EXPECT_FALSE(object);
}

TEST(Ref, SceneLoadEndsSceneObjectsButNotKeptOnes) {
    Engine engine;
    AddEmptyScene(engine, "Menu");
    GameObject* keptRoot = GameObject::Create("Services");
    GameObject* keptChild = GameObject::Create("Child");
    keptChild->GetTransform().SetParent(&keptRoot->GetTransform());
    Ref<Service> kept(keptChild->AddComponent<Service>());
    Ref<Service> dropped(GameObject::Create("Scene object")->AddComponent<Service>());
    engine.Scenes().DontDestroyOnLoad(*keptChild);  // moves its whole root across
    engine.Scenes().Load("Menu");
    engine.Tick();
    EXPECT_EQ(engine.Scenes().Active().Name(), "Menu");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept->GetGameObject().ActiveInHierarchy());
    // Both services existed before the load, so finding the kept one also shows that type lookup
    // no longer sees the dropped one.
    EXPECT_EQ(Object::FindObjectOfType<Service>(), kept.Get());
}

}  // namespace
}  // namespace dv
