#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace dv::test {

// Writes "<receiver>.<Hook>:<other object>" for every contact hook it gets, and keeps the last
// Collision it was handed.
class ContactRecorder : public Behaviour {
public:
    explicit ContactRecorder(std::vector<std::string>& sink) : log(sink) {}

    void OnTriggerEnter(Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Record("CollisionEnter", *collision.collider);
        last = collision;
    }

    Collision last;

private:
    void Record(const char* hook, const Collider& other) {
        log.push_back(GetGameObject().Name() + "." + hook + ":" + other.GetGameObject().Name());
    }
    std::vector<std::string>& log;
};

// The real engine (fixed 1/60 s frames, 0.02 s physics steps) with a PhysicsWorld, and builders
// for the usual props.
class PhysicsFixture : public ::testing::Test {
protected:
    // A static 40 x 1 x 40 slab whose top is at y = 0.
    GameObject* Floor(int layer = 0) {
        GameObject* floor = GameObject::Create("Floor");
        floor->SetLayer(layer);
        floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        return floor;
    }
    // A unit box; with MASS > 0 it gets a dynamic Rigidbody.
    GameObject* Box(const std::string& name, const Vector3& position, float mass = 1.0f) {
        GameObject* box = GameObject::Create(name);
        box->GetTransform().SetPosition(position);
        box->AddComponent<BoxCollider>();
        if (mass > 0.0f) box->AddComponent<Rigidbody>()->SetMass(mass);
        return box;
    }
    GameObject* Ball(const std::string& name, const Vector3& position, float radius) {
        GameObject* ball = GameObject::Create(name);
        ball->GetTransform().SetPosition(position);
        ball->AddComponent<SphereCollider>()->SetRadius(radius);
        return ball;
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static float Y(const GameObject* object) { return object->GetTransform().Position().y; }

    Engine engine;
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
    std::vector<std::string> log;
};

}  // namespace dv::test
