/*
 * Builds the scene documents for the flow tests as JSON, loads them and reads back what the level
 * shows. Small builders return single objects that nest into a canvas, and the manager's fields
 * point into that tree by path, such as "Canvas/WinPanel/WinKills", so a renamed or moved object
 * needs its path changed too. LoadFlowLevel stores the saved level first, then assembles the
 * scene, appends the test's own objects and loads the result. After that the tests look objects up
 * by name.
 */
#include "tests/gameplay/FlowLevel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/profile/Controller.h"

namespace dv::test {

namespace {

using nlohmann::json;

// Puts a RectTransform of 200 by 100 ahead of the given components. CallButton relies on finding
// it at index 0.
json Ui(const std::string& name, json components, json children = json::array(),
        bool active = true) {
    json rect = {{"type", "RectTransform"}, {"sizeDelta", {200, 100}}};
    components.insert(components.begin(), rect);
    return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

json Label(const std::string& name) {
    return Ui(name, json::array({{{"type", "Text"}}}));
}

json Panel(const std::string& name, json children, bool active) {
    return Ui(name, json::array(), std::move(children), active);
}

// A button at the canvas position X, Y (units of the 1080 × 1920 canvas from its centre).
json CallButton(const std::string& name, float x, float y, const std::string& method) {
    json button =
        Ui(name,
           json::array({{{"type", "Image"}},
                        {{"type", "Button"},
                         {"onClick", {{{"target", {{"ref", "Manager"}}}, {"method", method}}}}}}));
    // Index 0 is the RectTransform that Ui inserted. The positions used must land on the pixels
    // the tests tap: pause at (-360, 840) is (180, 1800) from the canvas corner, which at half
    // scale is kPausePixel (90, 900).
    button["components"][0]["anchoredPosition"] = {x, y};
    return button;
}

// The level's way out: a loading screen with its bar and percentage.
json LoadingScreen() {
    // The references are full paths from the root, so this object works only as a direct child of
    // "Canvas". It starts inactive, which lets a test see when the manager brings it up.
    json screen = Ui(
        "Loading",
        json::array({{{"type", "Loading"},
                      {"Percentage", {{"ref", "Canvas/Loading/Percentage"}}},
                      {"Progress", {{"ref", "Canvas/Loading/Fill"}}}}}),
        json::array({Label("Percentage"), Ui("Fill", json::array({{{"type", "Image"}}}))}), false);
    return screen;
}

json Hud() {
    // Like the loading screen, this tree must sit directly under "Canvas" for its references to
    // resolve. The reload object, the spotted mark, the health frame and the hurt image start
    // inactive.
    json hud =
        Ui("HUD",
           json::array({{{"type", "InputUIHandler"},
                         {"ReloadBar", {{"ref", "Canvas/HUD/ReloadBar"}}},
                         {"BulletCountText", {{"ref", "Canvas/HUD/Magazine"}}},
                         {"reloadObject", {{"ref", "Canvas/HUD/Reload"}}},
                         {"HealthBar", {{"ref", "Canvas/HUD/HealthFrame/HealthBar"}}},
                         {"spotted", {{"ref", "Canvas/HUD/Spotted"}}},
                         {"PlayerHurtImage", {{"ref", "Canvas/HUD/Hurt"}}}}}),
           json::array(
               {Label("InGameLevel"), Label("Magazine"),
                Ui("ReloadBar", json::array({{{"type", "Image"}}})),
                Ui("Reload", json::array({{{"type", "AudioSource"}, {"playOnAwake", false}}}),
                   json::array(), false),
                Panel("Spotted", json::array(), false),
                Panel("HealthFrame",
                      json::array({Ui("HealthBar", json::array({{{"type", "Image"}}}))}), false),
                Ui("Hurt", json::array({{{"type", "Image"}}}), json::array(), false)}));
    return hud;
}

json Canvas() {
    // The result panels start inactive, and so do the two captions inside the fail panel. A
    // caption switched on under a hidden panel is active itself but not in the hierarchy, and the
    // tests tell the two apart.
    return Ui("Canvas", json::array({{{"type", "Canvas"}}}),
              json::array({Hud(),
                           Panel("WinPanel",
                                 json::array({Label("WinLevel"), Label("WinAccuracy"),
                                              Label("WinHeadshot"), Label("WinKills")}),
                                 false),
                           Panel("FailPanel",
                                 json::array({Label("FailLevel"), Label("FailAccuracy"),
                                              Label("FailHeadshot"), Label("FailKills"),
                                              Panel("ByDeath", json::array(), false),
                                              Panel("ByFriendlyFire", json::array(), false)}),
                                 false),
                           Panel("NoInternet", json::array(), false), LoadingScreen(),
                           CallButton("Pause", -360, 840, "pauseGame"),
                           CallButton("Resume", 360, 840, "ResumeGame")}));
}

json Path(const std::string& path) {
    return {{"ref", path}};
}

// Lists references to "Level0" up to one below LEVELOBJECTS. FlowScene must create level objects
// for the same count, or the list and the scene disagree.
json ManagerObject(int levelObjects) {
    json levels = json::array();
    for (int i = 0; i < levelObjects; ++i) levels.push_back(Path("Level" + std::to_string(i)));
    // The two skies have different top colours so that a test can tell which one was applied.
    json manager = {{"type", "GamePlayManager"},
                    {"GameFailPanel", Path("Canvas/FailPanel")},
                    {"WinPanel", Path("Canvas/WinPanel")},
                    {"loading", Path("Canvas/Loading")},
                    {"Levels", levels},
                    {"winAccuracy", Path("Canvas/WinPanel/WinAccuracy")},
                    {"winHeadshot", Path("Canvas/WinPanel/WinHeadshot")},
                    {"winKills", Path("Canvas/WinPanel/WinKills")},
                    {"failAccuracy", Path("Canvas/FailPanel/FailAccuracy")},
                    {"failHeadshot", Path("Canvas/FailPanel/FailHeadshot")},
                    {"failKills", Path("Canvas/FailPanel/FailKills")},
                    {"failByDeath", Path("Canvas/FailPanel/ByDeath")},
                    {"failByFriendlyFire", Path("Canvas/FailPanel/ByFriendlyFire")},
                    {"GampePlayPanel", Path("Canvas/HUD")},
                    {"InGameLevelTxt", Path("Canvas/HUD/InGameLevel")},
                    {"GameWinLevelTxt", Path("Canvas/WinPanel/WinLevel")},
                    {"GameFailLevelTxt", Path("Canvas/FailPanel/FailLevel")},
                    {"NoInternetPanel", Path("Canvas/NoInternet")},
                    {"sky1", {{"top", "#0000FF"}}},
                    {"sky2", {{"top", "#00FF00"}}}};
    // json::object says outright that a list with one pair is an object, instead of leaving the
    // library to infer it from the braces.
    return {{"name", "Manager"},
            {"components", json::array({manager, json::object({{"type", "PanelManager"}}),
                                        json::object({{"type", "Spawner"}})})}};
}

}  // namespace

// The Controller has to exist before LoadFlowLevel, which saves through Controller::Instance. The
// checks are EXPECT because a fatal assertion cannot be used in a constructor.
FlowLevel::FlowLevel() {
    Spawn<QX::Controller>("Controller");
    EXPECT_TRUE(StartServices());
    EXPECT_TRUE(StartAdverts());
}

// Returns the rail and the player as an array, ready to pass as EXTRA. The points lie at z = 0, 5
// and 10, and the references keep that order, so the index of a point is the number of its stop.
json FlowLevel::PlayerObjects() {
    json points = json::array();
    json refs = json::array();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "P" + std::to_string(i);
        points.push_back({{"name", name}, {"position", {0, 0, 5 * i}}});
        refs.push_back(Path("Rail/" + name));
    }
    json player = {{"type", "PlayerController"},
                   {"playerMovePoints", refs},
                   {"playerMoveAndRotator", Path("Player")}};
    return json::array(
        {json::object({{"name", "Rail"}, {"children", points}}),
         json::object(
             {{"name", "Player"}, {"tag", "Player"}, {"components", json::array({player})}})});
}

// The level objects sit at the root under the names that the manager's list refers to. They carry
// no active flag here; which of them stays on is what the tests check.
json FlowLevel::FlowScene(int levelObjects) {
    json objects = json::array({ManagerObject(levelObjects)});
    for (int i = 0; i < levelObjects; ++i) {
        objects.push_back(
            {{"name", "Level" + std::to_string(i)},
             {"components",
              json::array({json::object({{"type", "AudioSource"}, {"playOnAwake", false}})})}});
    }
    objects.push_back(Canvas());
    return {{"objects", objects}};
}

bool FlowLevel::LoadFlowLevel(int currentLevel, int multiplier, const json& extra,
                              int levelObjects) {
    // Both values are saved before the load because the manager takes its level from them as it
    // wakes.
    QX::Controller::Instance->SetCurrentLevel(currentLevel);
    QX::Controller::Instance->SetLevelMultiplier(multiplier);
    json scene = FlowScene(levelObjects);
    // EXTRA defaults to null, not to an empty array. Whatever is not an array is ignored, so a
    // single object must be wrapped in one.
    if (extra.is_array()) {
        for (const json& object : extra) scene["objects"].push_back(object);
    }
    std::string error;
    const bool loaded = LoadLevel(scene, &error);
    // The failure is reported here with the loader's message, and the result goes back so that the
    // test can stop.
    EXPECT_TRUE(loaded) << error;
    return loaded;
}

// Needs a loaded level. The lookup is repeated at each call, so a test that loads several levels
// in a loop gets the manager of the current one.
QX::GamePlayManager& FlowLevel::Manager() {
    QX::GamePlayManager* manager = On<QX::GamePlayManager>("Manager");
    EXPECT_NE(manager, nullptr);
    return *manager;
}

std::string FlowLevel::TextOf(std::string_view name) {
    const Text* label = On<Text>(name);
    // The marker differs from the texts the tests expect, so a missing label fails the comparison
    // and shows why. Labels on hidden panels can be read too.
    return label == nullptr ? "(missing)" : label->text;
}

bool FlowLevel::IsActive(std::string_view name) {
    const GameObject* object = Named(name);
    // True needs the parents to be active as well. A name that is not found counts as inactive, so
    // false alone does not prove that the object exists.
    return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace dv::test
