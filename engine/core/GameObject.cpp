#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DeferredContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace dv {

GameObject::GameObject(std::string objectName, Scene* home)
    : name(std::move(objectName)), scene(home) {}

GameObject::~GameObject() {
    // Last added goes first; the transform, added first, goes last.
    while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    return Engine::Current().CreateObject(std::move(name), scene);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    // Built while still inactive, so that it wakes with this activation, in order.
    if (value) BuildDeferredContent();
    activeSelf = value;
    Engine::Current().Lifecycle().RefreshActivation(*this);
}

bool GameObject::IsHeldByPause() const {
    return Engine::Current().IsPaused() && IsPausable();
}

bool GameObject::IsPausable() const {
    const std::uint64_t version = SceneStructure::PauseVersion();
    if (pauseResolvedAt == version) return resolvedPausable;
    resolvedPausable = true;
    for (const GameObject* at = this; at != nullptr; at = at->ParentObject()) {
        if (at->pauseMode != PauseMode::Inherit) {
            resolvedPausable = at->pauseMode == PauseMode::Pausable;
            break;
        }
    }
    pauseResolvedAt = version;
    return resolvedPausable;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    SceneStructure::Changed();
    Engine::Current().Lifecycle().WakeAttached(*raw);
    return raw;
}

void GameObject::DeferContent(std::unique_ptr<DeferredContent> content) {
    DV_ASSERT(!activeSelf, "only an inactive object waits for its content");
    deferred = std::move(content);
}

void GameObject::BuildDeferredContent() {
    if (deferred == nullptr) return;
    // Taken first: what the build resolves below this object finds it built.
    const std::unique_ptr<DeferredContent> content = std::move(deferred);
    content->BuildInto(*this);
}

bool GameObject::SendMessage(std::string_view method) {
    bool received = false;
    for (Behaviour* behaviour : GetComponents<Behaviour>()) {
        received = behaviour->CallMethod(method) || received;
    }
    if (!received) spdlog::debug("SendMessage '{}' had no receiver on '{}'", method, name);
    return received;
}

GameObject* GameObject::ParentObject() const {
    const Transform* parent = transform->Parent();
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

std::vector<GameObject*> GameObject::SelfAndDescendants(bool includeInactive) const {
    std::vector<GameObject*> found;
    std::vector<const Transform*> stack{transform};
    while (!stack.empty()) {
        const Transform* node = stack.back();
        stack.pop_back();
        GameObject& object = node->GetGameObject();
        if (!includeInactive && !object.ActiveInHierarchy()) continue;
        found.push_back(&object);
        const auto& children = node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return found;
}

namespace {
constexpr std::size_t kRememberedAnswers = 16;

// The walk of the loaded scenes, kept until their structure changes (lookups by name, tag and
// type all start from it, many times a frame).
const std::vector<GameObject*>& LoadedSceneWalk(bool includeInactive) {
    struct Walk {
        std::uint64_t version = 0;
        std::vector<GameObject*> objects;
    };
    static Walk cache[2];
    Walk& walk = cache[includeInactive ? 1 : 0];
    const std::uint64_t version = SceneStructure::Version();
    if (walk.version == version) return walk.objects;
    walk.objects.clear();
    for (Scene* loaded : Engine::Current().Scenes().LoadedScenes()) {
        for (GameObject* root : loaded->RootObjects()) {
            auto tree = root->SelfAndDescendants(includeInactive);
            walk.objects.insert(walk.objects.end(), tree.begin(), tree.end());
        }
    }
    walk.version = version;
    return walk.objects;
}
}  // namespace

std::vector<GameObject*> GameObject::AllInLoadedScenes(bool includeInactive) {
    return LoadedSceneWalk(includeInactive);
}

GameObject* GameObject::Find(std::string_view objectName) {
    // The answers of this structure version: callers ask for the same few names every frame
    // (a canvas, then paths below it), and each fresh answer is a walk of every object.
    struct Answers {
        std::uint64_t version = 0;
        std::vector<std::pair<std::string, GameObject*>> found;
    };
    static Answers answers;
    const std::uint64_t version = SceneStructure::Version();
    if (answers.version != version) {
        answers.found.clear();
        answers.version = version;
    }
    for (const auto& [asked, object] : answers.found) {
        if (asked == objectName) return object;
    }
    GameObject* match = nullptr;
    for (GameObject* object : LoadedSceneWalk(false)) {
        if (object->name == objectName) {
            match = object;
            break;
        }
    }
    // A caller asking many names in one version gets no worse than a walk each.
    if (answers.found.size() >= kRememberedAnswers) answers.found.clear();
    answers.found.emplace_back(std::string(objectName), match);
    return match;
}

GameObject* GameObject::FindWithTag(std::string_view objectTag) {
    for (GameObject* object : LoadedSceneWalk(false)) {
        if (object->tag == objectTag) return object;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view objectTag) {
    std::vector<GameObject*> found;
    for (GameObject* object : LoadedSceneWalk(false)) {
        if (object->tag == objectTag) found.push_back(object);
    }
    return found;
}

}  // namespace dv
