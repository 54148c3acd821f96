/*
 * Supplies the component that the scene data tests fill from JSON and then inspect. Describe ties
 * the names used in the data to members, and the member initialisers are what remains when the
 * data omits a field. When a probe wakes, it copies some of its fields and raises a counter shared
 * by all probes, so tests can tell whether Awake ran and what was already set by then.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"
#include "tests/sceneio/LevelEntry.h"
#include "tests/sceneio/ProbeKind.h"

namespace dv::test {

// A behaviour with one field of every type scene data can hold, which notes what its Awake saw.
class FieldProbe : public Behaviour {
public:
    // Holds copies, so later changes to the probe do not alter it. The target is a raw pointer,
    // meant for comparison, and does not turn null when its object is freed.
    struct AwakeView {
        bool ran = false;
        int SetNum = 0;
        GameObject* target = nullptr;
        std::size_t levelCount = 0;
        float totalHealth = 0.0f;
    };

    // The order counts: the message for an unknown field lists the names from the start, and
    // LoadErrorTest expects "SetNum, speed".
    static void Describe(FieldTable<FieldProbe>& f) {
        f.Add("SetNum", &FieldProbe::SetNum);
        f.Add("speed", &FieldProbe::speed);
        f.Add("isDead", &FieldProbe::isDead);
        f.Add("title", &FieldProbe::title);
        f.Add("kind", &FieldProbe::kind);
        f.Add("offset", &FieldProbe::offset);
        f.Add("direction", &FieldProbe::direction);
        f.Add("facing", &FieldProbe::facing);
        f.Add("tint", &FieldProbe::tint);
        f.Add("counts", &FieldProbe::counts);
        f.Add("waypoints", &FieldProbe::waypoints);
        f.Add("target", &FieldProbe::target);
        f.Add("peer", &FieldProbe::peer);
        f.Add("anchor", &FieldProbe::anchor);
        f.Add("spawn", &FieldProbe::spawn);
        f.Add("levels", &FieldProbe::levels);
        // Bound to a setter instead of a member, so this value arrives through a method call.
        f.Add("totalHealth", &FieldProbe::SetTotalHealth);
    }

    void SetTotalHealth(float value) { totalHealth = value; }
    float TotalHealth() const { return totalHealth; }

    int SetNum = 1;
    float speed = 1.5f;
    bool isDead = false;
    std::string title = "untitled";
    ProbeKind kind = ProbeKind::Hostage;
    Vector2 offset{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Quaternion facing{1.0f, 0.0f, 0.0f, 0.0f};
    Color tint = Color::White();
    // Not empty by default, so reading "[]" can be told apart from leaving the field alone.
    std::vector<int> counts{7};
    std::vector<Ref<GameObject>> waypoints;
    Ref<GameObject> target;
    Ref<FieldProbe> peer;
    Ref<Transform> anchor;
    const Prefab* spawn = nullptr;
    std::vector<LevelEntry> levels;
    AwakeView seenInAwake;

    // Every Awake of any probe, so that a test can tell that nothing woke.
    inline static int awakeCount = 0;

protected:
    void Awake() override {
        ++awakeCount;
        // The values are positional and must follow the order in which AwakeView declares its
        // members.
        seenInAwake = {true, SetNum, target.Get(), levels.size(), totalHealth};
    }

private:
    float totalHealth = 100.0f;
};

}  // namespace dv::test
