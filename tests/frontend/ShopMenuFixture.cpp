/*
 * Builds the menu scene in memory, writes it to a temporary file and runs it on an engine that
 * tests drive frame by frame. The constructor adds the systems and completes the scene document,
 * and Load must then succeed before the helpers are used. Touches go in through Input and take
 * effect in the ticks that follow, while Find and Shown look straight at the loaded objects.
 * Restart replaces both the objects and the open profile store, so only what reached the profile
 * file survives it.
 */
#include "tests/frontend/ShopMenuFixture.h"

#include <fstream>
#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/storage/SavedData.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/MainMenuHost.h"

namespace dv::test {

namespace {

const std::filesystem::path kSource = DV_SOURCE_DIR;

nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

// The boot scene's Controller entry: the profile store with the real level table and packs.
nlohmann::json BootController() {
    const nlohmann::json boot = ReadJson(kSource / "content/scenes/Boot.json");
    for (const nlohmann::json& entry : boot["objects"]) {
        if (entry.value("name", "") == "Controller") return entry;
    }
    // JSON null when no object has that name.
    return {};
}

}  // namespace

ShopMenuFixture::ShopMenuFixture() : LevelLibraries(kSource / "content") {
    registry.Register<MenuStandIn>("MenuStandIn");
    engine.AddSystem<Input>().SetScreenSize(kScreenWidth, kScreenHeight);
    engine.AddSystem<EventSystem>();
    engine.AddSystem<TweenManager>();
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<AnimationSystem>(&animators, &timelines);
    engine.AddSystem<RenderSystem>(nullptr, kScreenWidth, kScreenHeight);
    engine.AddSystem<AudioSystem>(std::make_unique<NullDevice>());
    scene = ReadJson(kSource / "tests/frontend/MenuScene.json");
    auto& objects = scene["objects"];
    objects.insert(objects.begin(), nlohmann::json{{"prefab", "SoundController"}});
    // Each insert goes to the front, so the final order is Controller, SoundController, then the
    // scene's own objects. This puts the profile ahead of MenuStandIn, whose Awake reads it.
    objects.insert(objects.begin(), BootController());
}

bool ShopMenuFixture::Load() {
    const auto file = folder.Path() / "MainMenu.json";
    std::ofstream(file) << scene.dump(2);
    SceneManager& scenes = engine.Scenes();
    // The scene joins the build list once, while the file is written on each call; Restart comes
    // through here again.
    if (scenes.IndexOf("MainMenu") < 0) {
        scenes.AddToBuild("MainMenu", std::make_unique<JsonSceneSource>(file, registry, prefabs));
    }
    const bool started = scenes.Load("MainMenu");
    Frames(2);
    return started && scenes.Active().Name() == "MainMenu" && QX::MainMenuHost::Instance;
}

bool ShopMenuFixture::Restart() {
    for (GameObject* object : GameObject::AllInLoadedScenes(true)) {
        // Only roots are destroyed, as children go with their parent.
        if (object->ParentObject() == nullptr) Object::Destroy(object);
    }
    // Ticks while the old store is still installed, so objects that touch the profile as they go
    // still find it.
    engine.Tick();
    SavedData::Install(nullptr);
    // SavedData lets go of the store before it is destroyed, and the old store is closed before
    // the same file is opened again; the assignment alone would open the second while the first
    // was still open.
    store.reset();
    store = KeyValueStore::Open(folder / "profile.db");
    SavedData::Install(store.get());
    return Load();
}

void ShopMenuFixture::Open(std::string_view name) {
    Find("Canvas/" + std::string(name))->SetActive(true);
    engine.Tick();
}

void ShopMenuFixture::Close(std::string_view name) {
    Find("Canvas/" + std::string(name))->SetActive(false);
    engine.Tick();
}

// True means that the tap was sent, not that this widget took it: another one drawn over the same
// point may receive it. A rectangle from (200, 100) of size 140 × 80 is tapped at (270, 140).
bool ShopMenuFixture::Press(std::string_view path) {
    const auto* rect = At<RectTransform>(path);
    if (rect == nullptr || !rect->GetGameObject().ActiveInHierarchy()) return false;
    const Rect onScreen = rect->ScreenRect();
    const Vector2 centre = onScreen.Min() + onScreen.Size() * 0.5f;
    // A player can only touch what lies on the screen.
    if (!Rect{0.0f, 0.0f, kScreenWidth, kScreenHeight}.Contains(centre)) return false;
    Tap(centre);
    return true;
}

void ShopMenuFixture::Tap(Vector2 pixel) {
    Input::Current().PointerDown(pixel);
    Input::Current().PointerUp(pixel);
    engine.Tick();
}

// Runs COUNT + 2 frames: from (270, 480), five steps of (0, 20) release at (270, 580) after seven
// ticks.
void ShopMenuFixture::Drag(Vector2 pixel, Vector2 step, int count) {
    Input::Current().PointerDown(pixel);
    engine.Tick();
    for (int i = 0; i < count; ++i) {
        pixel += step;
        Input::Current().PointerMove(pixel);
        engine.Tick();
    }
    Input::Current().PointerUp(pixel);
    engine.Tick();
}

void ShopMenuFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick();
}

void ShopMenuFixture::Seconds(float seconds) {
    // Counts 60 frames to the second, rounded to the nearest: 0.33 s is 19.8, so 20 frames.
    Frames(static_cast<int>(seconds * 60.0f + 0.5f));
}

// Splits at the first slash: "Canvas/Dialog/Button" looks for a root "Canvas" and then
// "Dialog/Button" below it. The first root with the name decides, so a second one of the same name
// is not tried.
GameObject* ShopMenuFixture::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (GameObject* object : GameObject::AllInLoadedScenes(true)) {
        if (object->ParentObject() != nullptr || object->Name() != root) continue;
        if (slash == std::string_view::npos) return object;
        Transform* found = object->GetTransform().Find(path.substr(slash + 1));
        return found == nullptr ? nullptr : &found->GetGameObject();
    }
    return nullptr;
}

bool ShopMenuFixture::Shown(std::string_view path) {
    const GameObject* object = Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

MenuStandIn& ShopMenuFixture::Menu() const {
    // The cast is unchecked: it holds only after a successful Load, with MenuStandIn as the
    // scene's host.
    return static_cast<MenuStandIn&>(*QX::MainMenuHost::Instance);
}

}  // namespace dv::test
