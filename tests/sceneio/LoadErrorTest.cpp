/*
 * Feeds faulty scenes and prefabs to the scene builder and checks both the error text and the
 * cleanup. A table holds the faults, each with its files and the parts its message must contain;
 * one test runs every row against a fresh prefab library. The helpers wrap a fragment of JSON in
 * the same surrounding scene, so the faulty object sits at the same path in most rows. A last test
 * compares whole messages instead of parts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "tests/sceneio/FieldProbe.h"
#include "tests/sceneio/SceneDataTest.h"

namespace dv::test {
namespace {

// A scene whose object Level1/Stop2/Soldier is ENTRY, after a sound sibling that gets built
// (and must be freed) before the fault is found.
std::string SoldierScene(const std::string& entry) {
    // entry is pasted in as raw JSON and must be a complete object. The closing text ends three
    // list and object pairs: Stop2, Level1 and the document.
    return R"json({"objects": [{"name": "Level1", "children": [
        {"name": "Stop1", "components": [{"type": "FieldProbe"}]},
        {"name": "Stop2", "children": [)json" +
           entry + "]}]}]}";
}

// An object with children LEVELS deep (each level opens an object and a list).
std::string DeepObject(int levels) {
    // DeepObject(2) gives {"name": "D", "children": [{"name": "D", "children": []}]}. The text is
    // built by loops, so a great depth costs no recursion here.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "D", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// The soldier with one probe holding FIELDS.
std::string ProbeScene(const std::string& fields) {
    // fields follows a comma, so it must hold at least one "name": value pair; an empty string
    // would make the JSON malformed and hide the fault under test.
    return SoldierScene(R"json({"name": "Soldier", "components": [{"type": "FieldProbe", )json" +
                        fields + "}]}");
}

// One fault and its expected message. file, object and field describe how the message starts,
// while detail is a piece that may stand anywhere in it.
struct BrokenCase {
    const char* fault;
    std::string scene;
    // Pairs of prefab name and JSON text, written before the build and removed after it.
    std::vector<std::pair<std::string, std::string>> prefabs;
    const char* file;    // the prefab whose file the message names; nullptr for the scene
    const char* object;  // nullptr when the fault has no object (malformed text)
    const char* field;   // nullptr when the fault is not in a field
    const char* detail;
};

const std::vector<BrokenCase>& BrokenCases() {
    // A fault inside an instanced prefab names the prefab's file, but its object path is that of
    // the scene. In the cycle row, the instance of A is named Soldier, its child B keeps its own
    // name and B places A again, giving Level1/Stop2/Soldier/B/A with the fault in B's file. A
    // prefab that cannot be read or found is instead blamed on the place that asked for it, so
    // file stays null and the path ends at Soldier.
    static const std::vector<BrokenCase> cases = {
        {"malformed text",
         "{\"objects\": [\n  {\"name\": \"A\",}\n]}",
         {},
         nullptr,
         nullptr,
         nullptr,
         "parse error at line 2, column"},
        // The parser throws this one apart from its syntax errors.
        {"number beyond a double",
         ProbeScene(R"("speed": 1e999)"),
         {},
         nullptr,
         nullptr,
         nullptr,
         "number overflow parsing '1e999'"},
        {"scene of 50,000 nested children",
         SoldierScene(DeepObject(50000)),
         {},
         nullptr,
         nullptr,
         nullptr,
         "nests deeper than 64 levels"},
        {"prefab of 50,000 nested children",
         SoldierScene(R"({"prefab": "Deep", "name": "Soldier"})"),
         {{"Deep", DeepObject(50000)}},
         nullptr,
         "Level1/Stop2/Soldier",
         nullptr,
         "Deep.json: nests deeper than 64 levels"},
        {"bytes of a broken file that would drive a terminal",
         "{\"objects\": [\xff\x9b]}",
         {},
         nullptr,
         nullptr,
         nullptr,
         "last read: '\"objects\": [\\xFF'"},
        {"unknown component type",
         SoldierScene(R"({"name": "Soldier",
            "components": [{"type": "EnemyControler"}]})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         nullptr,
         "unknown component type 'EnemyControler'"},
        {"unknown field",
         ProbeScene(R"("SetNumber": 2)"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.SetNumber",
         "unknown field (FieldProbe has fields SetNum, speed"},
        {"wrong value type",
         ProbeScene(R"("SetNum": "two")"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.SetNum",
         "expected an integer, got \"two\""},
        {"wrong type in a list",
         ProbeScene(R"("counts": [1, "x"])"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.counts[1]",
         "expected an integer, got \"x\""},
        {"wrong type in a record",
         ProbeScene(R"("levels": [{"Title": "A"}, {"Reward": "lots"}])"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.levels[1].Reward",
         "expected an integer, got \"lots\""},
        {"unknown record field",
         ProbeScene(R"("levels": [{"Tilte": "A"}])"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.levels[0].Tilte",
         "unknown field; known: Title, RewardSring, Reward"},
        {"unknown enum name",
         ProbeScene(R"("kind": "Sniper")"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.kind",
         "expected one of Soldier, Hostage, Boss (or its number), got \"Sniper\""},
        {"undeclared enum number",
         ProbeScene(R"("kind": 3)"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.kind",
         "got 3"},
        {"colour channel above 1",
         ProbeScene(R"("tint": [255, 0, 0])"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.tint",
         "colour channels go from 0 to 1"},
        {"dangling object reference",
         ProbeScene(R"("target": {"ref": "Level1/Stop9"})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.target",
         "no object 'Level1/Stop9'"},
        {"dangling component reference",
         ProbeScene(R"("peer": {"ref": "Level1/Stop2"})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.peer",
         "the object 'Level1/Stop2' has no FieldProbe"},
        {"unknown component in a reference",
         ProbeScene(R"("peer": {"ref": "Level1", "component": "Gun"})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.peer",
         "unknown component type 'Gun'"},
        {"unknown prefab in a field",
         ProbeScene(R"("spawn": {"prefab": "Ghost"})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.spawn",
         "unknown prefab 'Ghost'"},
        {"broken prefab in a field",
         ProbeScene(R"("spawn": {"prefab": "Bad"})"),
         {{"Bad", R"({"name": "Bad", "components": [{"type": "FieldProbe", "isDead": 1}]})"}},
         nullptr,
         "Level1/Stop2/Soldier",
         "FieldProbe.spawn",
         "prefab 'Bad' is broken: "},
        {"unknown prefab instance",
         SoldierScene(R"({"prefab": "Ghost", "name": "Soldier"})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         nullptr,
         "unknown prefab 'Ghost'"},
        {"prefab cycle",
         SoldierScene(R"({"prefab": "A", "name": "Soldier"})"),
         {{"A", R"({"name": "A", "children": [{"prefab": "B"}]})"},
          {"B", R"({"name": "B", "children": [{"prefab": "A"}]})"}},
         "B",
         "Level1/Stop2/Soldier/B/A",
         nullptr,
         "prefab cycle A -> B -> A"},
        {"fault inside an instanced prefab",
         SoldierScene(R"({"prefab": "Grunt", "name": "Soldier"})"),
         {{"Grunt", R"({"name": "Grunt", "children": [
             {"name": "Body", "components": [{"type": "FieldProbe", "isDead": "yes"}]}]})"}},
         "Grunt",
         "Level1/Stop2/Soldier/Body",
         "FieldProbe.isDead",
         "expected true or false, got \"yes\""},
        {"override of a missing component",
         SoldierScene(R"({"prefab": "Empty", "name": "Soldier", "set": {"FieldProbe": {}}})"),
         {{"Empty", R"({"name": "Empty"})"}},
         nullptr,
         "Level1/Stop2/Soldier",
         "set.FieldProbe",
         "the prefab's root has no FieldProbe"},
        {"misspelt object key",
         SoldierScene(R"({"name": "Soldier", "positon": [0, 0, 0]})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         nullptr,
         "unknown key 'positon'"},
        {"short position",
         SoldierScene(R"({"name": "Soldier", "position": [0, 0]})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "position",
         "expected [x, y, z], got [0,0]"},
        {"layer out of range",
         SoldierScene(R"({"name": "Soldier", "layer": 32})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "layer",
         "layers go from 0 to 31, got 32"},
        {"unknown pause mode",
         SoldierScene(R"({"name": "Soldier", "pauseMode": "Never"})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         "pauseMode",
         "expected one of Inherit, Pausable, Always (or its number), got \"Never\""},
        {"Transform as a component",
         SoldierScene(R"({"name": "Soldier",
            "components": [{"type": "Transform"}]})"),
         {},
         nullptr,
         "Level1/Stop2/Soldier",
         nullptr,
         "Transform is not added by scene data"},
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid for callers.
    return cases;
}

class LoadErrorTest : public SceneDataTest {
protected:
    // "FILE: object 'PATH', field 'FIELD': " as the message should begin.
    std::string ExpectedStart(const BrokenCase& broken) const {
        // For the unknown record field this gives the scene's path, then ": object
        // 'Level1/Stop2/Soldier', field 'FieldProbe.levels[0].Tilte': ".
        std::string start = (broken.file ? PrefabPath(broken.file) : ScenePath("GamePlay")) + ": ";
        // Faults in the text as a whole belong to no object, so the start ends after the file; a
        // field is considered only when there is an object.
        if (broken.object == nullptr) return start;
        start += "object '" + std::string(broken.object) + "'";
        if (broken.field != nullptr) start += ", field '" + std::string(broken.field) + "'";
        return start + ": ";
    }
};

TEST_F(LoadErrorTest, EachFaultFailsWithOneMessageNamingFileObjectAndField) {
    for (const BrokenCase& broken : BrokenCases()) {
        SCOPED_TRACE(broken.fault);
        PrefabLibrary prefabs(content.Path() / "prefabs", registry);  // nothing cached across rows
        // The files must be in place before the build, which is when the scene's prefab names are
        // looked up.
        for (const auto& [name, text] : broken.prefabs) WritePrefab(name, text);
        WriteScene("GamePlay", broken.scene);
        // Taken before the build, so objects left behind by a failed one show up in the comparison
        // below.
        const std::size_t objectsBefore = engine.ObjectCount();

        // The source is used directly, not through Load, so the error string itself can be
        // examined.
        JsonSceneSource source(ScenePath("GamePlay"), registry, prefabs);
        Scene scene("GamePlay", 2);
        std::string error;
        // Build runs only if Prepare succeeded, so error holds the message of the first step that
        // failed.
        const bool built = source.Prepare(error) && source.Build(scene, error);

        EXPECT_FALSE(built);
        // rfind with position 0 can match only at the very beginning, which makes this a test of
        // how the message starts.
        EXPECT_EQ(error.rfind(ExpectedStart(broken), 0), 0u) << error;
        // A part is enough here, so rows can leave out text such as the exact column or the rest
        // of a field list.
        EXPECT_NE(error.find(broken.detail), std::string::npos) << error;
        // The message has to stay on one line, even for the malformed row, whose scene text
        // contains line breaks.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // Whatever was built before the fault is gone, and never woke.
        EXPECT_TRUE(scene.RootObjects().empty());
        // In most rows the sound sibling Stop1 comes before the fault, so an equal count means it
        // was freed too.
        EXPECT_EQ(engine.ObjectCount(), objectsBefore);
        // The counter is not reset between rows, so a probe woken by one row would fail the later
        // ones as well.
        EXPECT_EQ(FieldProbe::awakeCount, 0);
        // Removing the files keeps a row from finding a prefab that an earlier row wrote.
        for (const auto& [name, text] : broken.prefabs) std::filesystem::remove(PrefabPath(name));
    }
}

TEST_F(LoadErrorTest, MessageReadsAsTheWholeStory) {
    WriteScene("GamePlay", ProbeScene(R"("SetNum": "two")"));
    // Equality over the whole text catches wrong order or extra words, which the checks by parts
    // above would let through.
    EXPECT_EQ(BuildError("GamePlay"), ScenePath("GamePlay") +
                                          ": object 'Level1/Stop2/Soldier', field "
                                          "'FieldProbe.SetNum': expected an integer, got \"two\"");

    // A prefab named in a field produces a nested message: first the scene's file, object and
    // field, then the prefab's own file and fault. The inner path starts at the prefab's root,
    // "Bad/Blade", because this prefab is built on its own and not below Soldier.
    WriteScene("GamePlay", ProbeScene(R"("spawn": {"prefab": "Bad"})"));
    WritePrefab("Bad", R"({"name": "Bad", "children": [{"name": "Blade",
        "components": [{"type": "FieldProbe", "isDead": 1}]}]})");
    EXPECT_EQ(BuildError("GamePlay"),
              ScenePath("GamePlay") +
                  ": object 'Level1/Stop2/Soldier', field "
                  "'FieldProbe.spawn': prefab 'Bad' is broken: " +
                  PrefabPath("Bad") +
                  ": object 'Bad/Blade', field 'FieldProbe.isDead': expected true or false, got 1");
}

}  // namespace
}  // namespace dv::test
