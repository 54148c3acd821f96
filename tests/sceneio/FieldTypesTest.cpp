/*
 * Checks how JSON values become typed component fields. Scenes are written as text, loaded through
 * the fixture, and the resulting probe is compared with the values in that text. The tests cover a
 * value for every field, fields left out, alternative spellings of a value, and fields inherited
 * from a base type. FieldProbe's own initialisers serve as the expected defaults.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/sceneio/DerivedProbe.h"
#include "tests/sceneio/FieldProbe.h"
#include "tests/sceneio/SceneDataTest.h"

namespace dv::test {
namespace {

using FieldTypesTest = SceneDataTest;

// Compares with a tolerance per component, because rotating by a quaternion made from degrees
// leaves rounding errors that exact equality would reject.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(FieldTypesTest, ReadsOneFieldOfEveryType) {
    WritePrefab("Bullet", R"json({"name": "Bullet"})json");
    // Probe refers to Other, which comes later in the file, and to itself. Both resolve only if
    // references are looked up after the objects exist. The same path "Other" yields an object, a
    // component or a transform, depending on the type of the field.
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Probe", "components": [{"type": "FieldProbe",
            "SetNum": -3, "speed": 2.25, "isDead": true, "title": "Dunes", "kind": "Boss",
            "offset": [1.5, -2], "direction": [1, 2, 3], "facing": [0, 90, 0],
            "tint": "#FF8000", "counts": [4, 5, 6],
            "waypoints": [{"ref": "Other"}, {"ref": "Probe"}],
            "target": {"ref": "Other"}, "peer": {"ref": "Other"}, "anchor": {"ref": "Other"},
            "spawn": {"prefab": "Bullet"},
            "levels": [{"Title": "Gate", "RewardSring": "100$", "Reward": 100},
                       {"Title": "Dunes"}],
            "totalHealth": 55.5}]},
        {"name": "Other", "components": [{"type": "FieldProbe"}]}]})json");
    ASSERT_TRUE(Load("GamePlay"));

    const FieldProbe& probe = *Get<FieldProbe>("Probe");
    GameObject* other = At("Other");
    EXPECT_EQ(probe.SetNum, -3);
    // Exact comparison is fine here: 2.25, like 1.5 and 55.5 below, has an exact binary form.
    EXPECT_EQ(probe.speed, 2.25f);
    EXPECT_TRUE(probe.isDead);
    EXPECT_EQ(probe.title, "Dunes");
    EXPECT_EQ(probe.kind, ProbeKind::Boss);
    EXPECT_EQ(probe.offset, Vector2(1.5f, -2.0f));
    EXPECT_EQ(probe.direction, Vector3(1, 2, 3));
    // Degrees about y: forward (+z) turns to the right (+x).
    ExpectNear(probe.facing * Vector3(0, 0, 1), Vector3(1, 0, 0));
    // "#FF8000" gives 255/255, 128/255 and 0; without a fourth pair of digits, alpha is 1.
    EXPECT_EQ(probe.tint, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(probe.counts, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(probe.waypoints.size(), 2u);
    EXPECT_EQ(probe.waypoints[0].Get(), other);
    EXPECT_EQ(probe.waypoints[1].Get(), At("Probe"));
    EXPECT_EQ(probe.target.Get(), other);
    EXPECT_EQ(probe.peer.Get(), other->GetComponent<FieldProbe>());
    EXPECT_EQ(probe.anchor.Get(), &other->GetTransform());
    std::string error;
    // The field holds the very Prefab the library hands out, so asking the library again must give
    // the same pointer.
    EXPECT_EQ(probe.spawn, library.Get("Bullet", error));
    ASSERT_NE(probe.spawn, nullptr);
    EXPECT_EQ(probe.spawn->Name(), "Bullet");
    ASSERT_EQ(probe.levels.size(), 2u);
    EXPECT_EQ(probe.levels[0].Title, "Gate");
    EXPECT_EQ(probe.levels[0].RewardSring, "100$");
    EXPECT_EQ(probe.levels[0].Reward, 100);
    EXPECT_EQ(probe.levels[1].Title, "Dunes");
    // Keys missing from a record keep LevelEntry's initial values, an empty string and 0.
    EXPECT_EQ(probe.levels[1].RewardSring, "");
    EXPECT_EQ(probe.levels[1].Reward, 0);
    EXPECT_EQ(probe.TotalHealth(), 55.5f);
}

TEST_F(FieldTypesTest, OmittedFieldsKeepTheirDefaults) {
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Probe", "components": [{"type": "FieldProbe", "SetNum": 4}]}]})json");
    ASSERT_TRUE(Load("GamePlay"));

    const FieldProbe& probe = *Get<FieldProbe>("Probe");
    // A fresh probe provides the expected values, so changing a default in FieldProbe needs no
    // change here.
    const FieldProbe defaults;
    // The one field given differs from its default of 1, which proves that the component's data
    // was read at all.
    EXPECT_EQ(probe.SetNum, 4);
    EXPECT_EQ(probe.speed, defaults.speed);
    EXPECT_EQ(probe.title, defaults.title);
    EXPECT_EQ(probe.kind, defaults.kind);
    EXPECT_EQ(probe.direction, defaults.direction);
    EXPECT_EQ(probe.tint, defaults.tint);
    EXPECT_EQ(probe.counts, defaults.counts);
    EXPECT_FALSE(probe.target);
    EXPECT_EQ(probe.spawn, nullptr);
    EXPECT_EQ(probe.TotalHealth(), defaults.TotalHealth());
}

// One row: value is raw JSON text, so strings carry their own quotes, and holds judges the probe
// after the load.
struct WrittenForm {
    const char* field;
    const char* value;
    std::function<bool(const FieldProbe&)> holds;
};

TEST_F(FieldTypesTest, AcceptsEveryWrittenFormOfAValue) {
    // An enum may be written as its name or its number, a float as an integer, and a colour as a
    // list or as hex digits. The null rows for target and spawn match the defaults, so what they
    // really show is that the load accepts null.
    const std::vector<WrittenForm> forms = {
        {"kind", R"("Soldier")", [](const FieldProbe& p) { return p.kind == ProbeKind::Soldier; }},
        {"kind", "5", [](const FieldProbe& p) { return p.kind == ProbeKind::Boss; }},
        {"speed", "3", [](const FieldProbe& p) { return p.speed == 3.0f; }},
        {"tint", "[1, 0, 0]",
         [](const FieldProbe& p) {
             // A list of three channels leaves alpha at 1; the next row gives it as a fourth
             // number.
             return p.tint == Color{1, 0, 0, 1};
         }},
        {"tint", "[0, 0, 1, 0.5]",
         [](const FieldProbe& p) {
             return p.tint == Color{0, 0, 1, 0.5f};
         }},
        {"tint", R"("#00ff0080")",
         [](const FieldProbe& p) {
             // The fourth pair of hex digits is alpha: 0x80 is 128, so 128/255.
             return p.tint == Color{0, 1, 0, 128.0f / 255.0f};
         }},
        {"counts", "[]", [](const FieldProbe& p) { return p.counts.empty(); }},
        {"target", "null", [](const FieldProbe& p) { return !p.target; }},
        {"spawn", "null", [](const FieldProbe& p) { return p.spawn == nullptr; }},
    };
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const WrittenForm& form = forms[i];
        // Each row gets a scene file of its own, from Form0 upwards.
        const std::string name = "Form" + std::to_string(i);
        // For the third row this ends in {"type": "FieldProbe", "speed": 3}. The last piece closes
        // the component, its list, the object, the object list and the document.
        WriteScene(name, std::string(R"json({"objects": [{"name": "Probe", "components": [)json") +
                             R"json({"type": "FieldProbe", ")json" + form.field +
                             "\": " + form.value + "}]}]}");
        ASSERT_TRUE(Load(name)) << form.field << " = " << form.value;
        EXPECT_TRUE(form.holds(*Get<FieldProbe>("Probe"))) << form.field << " = " << form.value;
    }
}

TEST_F(FieldTypesTest, DerivedTypeTakesTheFieldsOfItsBase) {
    // SetNum and totalHealth are declared by FieldProbe alone, so they are accepted here only
    // through Inherit. totalHealth also shows that a field bound to a base setter works on the
    // derived type.
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Probe", "components": [
            {"type": "DerivedProbe", "SetNum": 6, "rank": 2, "totalHealth": 12}]}]})json");
    ASSERT_TRUE(Load("GamePlay"));

    const auto& probe = *Get<DerivedProbe>("Probe");
    EXPECT_EQ(probe.SetNum, 6);
    EXPECT_EQ(probe.rank, 2);
    EXPECT_EQ(probe.TotalHealth(), 12.0f);
}

}  // namespace
}  // namespace dv::test
