/*
 * Turns the JSON of a scene or prefab into game objects with components, in two passes. The first
 * walks the entries recursively, making objects in the private "building" scene and queueing the
 * fields of their components; the second reads the queued fields, once the objects that references
 * may name exist. Only then are the roots moved to the target scene, so a failure can be undone by
 * emptying the building scene. Inactive prefab instances placed by a scene file get just their
 * root at first, and BuildDeferred adds the content to that root later. Scopes record where the
 * references of each file start.
 */
#include "engine/sceneio/ObjectBuilder.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/DeferredPrefab.h"
#include "engine/sceneio/EnumName.h"
#include "engine/sceneio/FieldValue.h"
#include "engine/sceneio/JsonPrefab.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/SceneDataError.h"
#include "engine/sceneio/ValueReader.h"

namespace dv {

// Core knows nothing of scene data, so the names of its pause modes live here.
constexpr auto EnumNames(PauseMode) {
    using N = EnumName<PauseMode>;
    // The function must stay outside the unnamed namespace below: FieldValue finds it by
    // argument-dependent lookup, which does not look in there. A mode that is not listed here is
    // refused when read, by name and by number alike.
    return std::array{N{PauseMode::Inherit, "Inherit"}, N{PauseMode::Pausable, "Pausable"},
                      N{PauseMode::Always, "Always"}};
}

namespace {
constexpr int kLayerCount = 32;
constexpr std::array<std::string_view, 10> kObjectKeys = {
    "name",     "tag",      "layer", "active",     "pauseMode",
    "position", "rotation", "scale", "components", "children"};
// A prefab instance takes the keys of an object (adding components and children to the copy's
// root) and "prefab" and "set".
constexpr std::array<std::string_view, 2> kInstanceOnlyKeys = {"prefab", "set"};

std::string Where(const std::string& file, const std::string& path) {
    return file + ": object '" + path + "'";
}

std::string Where(const std::string& file, const std::string& path, std::string_view field) {
    return Where(file, path) + ", field '" + std::string(field) + "'";
}

// A prefab in a subfolder ("levels/Level1") names its copies after its file, as a flat one does.
std::string FileName(const std::string& prefabName) {
    // For "levels/Level1" the slash is at 6, so the text from 7 on, "Level1", is kept. Without a
    // slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return prefabName.substr(prefabName.rfind('/') + 1);
}

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

std::string FieldNames(const ComponentType& type) {
    std::string list;
    for (const auto& field : type.fields) list += (list.empty() ? "" : ", ") + field.name;
    return list.empty() ? "no fields" : "fields " + list;
}

std::string Joined(const std::vector<std::string>& names, const std::string& separator) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
    return text;
}

void CheckKeys(const nlohmann::json& entry, bool instance, const std::string& file,
               const std::string& path) {
    // Each key must be known, so a misspelt "positon" stops the build instead of being ignored.
    // The hint about "set" can only appear for a plain object, since an instance has it among its
    // known keys.
    for (const auto& item : entry.items()) {
        const auto known = [&](const auto& keys) {
            return std::find(keys.begin(), keys.end(), item.key()) != keys.end();
        };
        if (known(kObjectKeys) || (instance && known(kInstanceOnlyKeys))) continue;
        throw SceneDataError(Where(file, path) + ": unknown key '" + item.key() + "'" +
                             (item.key() == "set" ? " (\"set\" is for prefab instances)" : ""));
    }
}

const nlohmann::json* FindKey(const nlohmann::json& entry, std::string_view key) {
    const auto found = entry.find(key);
    return found != entry.end() ? &*found : nullptr;
}

const nlohmann::json& ArrayKey(const nlohmann::json& entry, std::string_view key,
                               const std::string& file, const std::string& path) {
    // An absent array reads as an empty one, so callers loop without a check. The static gives
    // that case something lasting to refer to; a found array is returned uncopied, which matters
    // because AddComponent keeps pointers to its elements.
    static const nlohmann::json kNone = nlohmann::json::array();
    const nlohmann::json* found = FindKey(entry, key);
    if (found == nullptr) return kNone;
    if (!found->is_array()) {
        throw SceneDataError(Where(file, path, key) + ": expected an array, got " +
                             ValueReader::Show(*found));
    }
    return *found;
}
}  // namespace

ObjectBuilder::ObjectBuilder(const ComponentRegistry& componentRegistry, PrefabLibrary& prefabs)
    : registry(componentRegistry), library(prefabs), building("Building", -1) {}

ObjectBuilder::~ObjectBuilder() {
    Engine::Current().DestroySceneObjects(building);
}

// Runs WORK and turns bad data into false with a message. Only scene data and JSON exceptions are
// caught; others pass through. The queue is cleared along with the building scene because its
// entries point at components that are about to go.
template <class Work>
bool ObjectBuilder::Guarded(std::string& error, Work work) {
    try {
        work();
        return true;
    } catch (const SceneDataError& failure) {
        error = failure.what();
    } catch (const nlohmann::json::exception& failure) {
        error = std::string("unexpected data: ") + failure.what();
    }
    pending.clear();
    Engine::Current().DestroySceneObjects(building);
    return false;
}

// Reads the optional KEY of ENTRY into OUT and tells whether it was there; when it is absent OUT
// keeps its value, which lets callers apply just the keys the data has. The scope is empty, as
// these plain values hold no references. A failure is thrown again with the file, object and field
// in front, LABEL standing in for KEY if given.
template <class V>
bool ObjectBuilder::ReadKey(const nlohmann::json& entry, std::string_view key, V& out,
                            const std::string& file, const std::string& path,
                            std::string_view label) {
    const nlohmann::json* found = FindKey(entry, key);
    if (found == nullptr) return false;
    const ReferenceScope none;
    ValueReader reader(registry, library, none, std::string(key));
    try {
        FieldValue<V>::Read(*found, out, reader);
    } catch (const SceneDataError& failure) {
        throw SceneDataError(Where(file, path, label.empty() ? key : label) + ": " +
                             failure.what());
    }
    return true;
}

bool ObjectBuilder::BuildScene(const nlohmann::json& document, const std::string& file,
                               Scene& scene, std::string& error) {
    return Guarded(error, [&] {
        if (!document.is_object()) {
            throw SceneDataError(file + ": expected a scene {\"objects\": [...]}, got " +
                                 ValueReader::Show(document));
        }
        for (const auto& item : document.items()) {
            if (item.key() != "objects") {
                throw SceneDataError(file + ": unknown key '" + item.key() +
                                     "' (a scene file holds \"objects\")");
            }
        }
        // The scope starts at the building scene, not at SCENE, because references are resolved
        // while the new roots are still there. That is also why ApplyPendingFields comes before
        // MoveRootsTo.
        const ReferenceScope& scope = scopes.emplace_back(ReferenceScope{&building, nullptr});
        sceneRoots = &building;
        sceneFileScope = &scope;
        const Origin origin{&file, &scope, ""};
        const nlohmann::json* objects = FindKey(document, "objects");
        if (objects == nullptr) return;
        if (!objects->is_array()) {
            throw SceneDataError(file + ": expected \"objects\" to be an array, got " +
                                 ValueReader::Show(*objects));
        }
        for (const nlohmann::json& entry : *objects) BuildEntry(entry, nullptr, origin, nullptr);
        ApplyPendingFields();
        MoveRootsTo(scene);
    });
}

GameObject* ObjectBuilder::BuildPrefab(const JsonPrefab& prefab, Scene& scene, std::string& error) {
    GameObject* root = nullptr;
    const bool built = Guarded(error, [&] {
        const Origin origin{&prefab.File(), nullptr, ""};
        root = ExpandPrefab(prefab, nullptr, origin, nullptr);
        ApplyPendingFields();
        MoveRootsTo(scene);
    });
    // A failure while fields are applied comes after ROOT was set, and by then Guarded has
    // destroyed that object, so its pointer must not get out.
    return built ? root : nullptr;
}

bool ObjectBuilder::BuildDeferred(const JsonPrefab& prefab, const nlohmann::json& entry,
                                  const std::string& file, const std::string& parentPath,
                                  GameObject& root, std::string& error) {
    // Content is added to a root that already has its place, so emptying the building scene cannot
    // undo it. These counts mark what was there before, and TakeBack removes what lies beyond
    // them.
    const std::size_t children = root.GetTransform().ChildCount();
    const std::size_t components = root.Components().size();
    const bool built = Guarded(error, [&] {
        // The root may sit in its final scene or, when a component reference asks for its content
        // during a scene build, still in that builder's building scene. Asking the root gives the
        // scene to search in both cases.
        sceneRoots = root.GetScene();
        const ReferenceScope& fileScope = scopes.emplace_back(ReferenceScope{sceneRoots, nullptr});
        const ReferenceScope& prefabScope = scopes.emplace_back(ReferenceScope{sceneRoots, &root});
        // With the scene file's scope set, inactive instances among the children that ENTRY adds
        // are put off in turn, while those inside the prefab are built now.
        sceneFileScope = &fileScope;
        const std::string path = JoinPath(parentPath, root.Name());
        // In the order an instance built at once takes: the prefab's root, then the instance.
        expanding.push_back(prefab.Name());
        const Origin inside{&prefab.File(), &prefabScope, parentPath};
        AddComponents(prefab.Root(), root, inside, path);
        BuildChildren(prefab.Root(), root, inside, path);
        expanding.pop_back();
        const Origin placed{&file, &fileScope, parentPath};
        QueueOverrides(entry, root, placed, path);
        AddComponents(entry, root, placed, path);
        BuildChildren(entry, root, placed, path);
        ApplyPendingFields();
    });
    if (!built) TakeBack(root, children, components);
    return built;
}

void ObjectBuilder::TakeBack(GameObject& root, std::size_t children, std::size_t components) {
    Transform& transform = root.GetTransform();
    // New children are taken to be at the end: with 2 before and 5 now, indices 4, 3 and 2 go,
    // leaving the first two alone. Each is detached and put in the building scene, which is then
    // emptied in one call.
    while (transform.ChildCount() > children) {
        GameObject& child = transform.GetChild(transform.ChildCount() - 1)->GetGameObject();
        // Switched off first: on its way out through a loaded scene it must not wake.
        child.SetActive(false);
        child.GetTransform().SetParent(nullptr, false);
        Engine::Current().MoveToScene(child, building);
    }
    Engine::Current().DestroySceneObjects(building);
    const auto& added = root.Components();
    for (std::size_t i = added.size(); i > components; --i) Object::Destroy(added[i - 1].get());
}

bool ObjectBuilder::CheckPrefab(const JsonPrefab& prefab, std::string& error) {
    return Guarded(error, [&] {
        // Goes through the same steps as BuildPrefab, fields and references included, but never
        // moves the roots out, so the copy stays in the building scene until the destructor clears
        // it.
        const Origin origin{&prefab.File(), nullptr, ""};
        ExpandPrefab(prefab, nullptr, origin, nullptr);
        ApplyPendingFields();
    });
}

GameObject* ObjectBuilder::BuildEntry(const nlohmann::json& entry, Transform* parent,
                                      const Origin& origin, const std::string* name) {
    const std::string& file = *origin.file;
    if (!entry.is_object()) {
        throw SceneDataError(
            file + ": " +
            (origin.parentPath.empty() ? "at the top" : "under '" + origin.parentPath + "'") +
            ": expected an object entry, got " + ValueReader::Show(entry));
    }
    if (entry.contains("prefab")) return BuildInstance(entry, parent, origin, name);
    // NAME is given when the entry is a prefab's root, whose name ExpandPrefab has already
    // settled; it then wins over the entry's own "name".
    const std::string objectName =
        name != nullptr ? *name : ReadName(entry, "GameObject", file, origin.parentPath);
    const std::string path = JoinPath(origin.parentPath, objectName);
    CheckKeys(entry, false, file, path);
    GameObject* object = GameObject::Create(objectName, &building);
    if (parent != nullptr) object->GetTransform().SetParent(parent, false);
    ApplyObjectKeys(entry, *object, file, path);
    AddComponents(entry, *object, origin, path);
    BuildChildren(entry, *object, origin, path);
    return object;
}

GameObject* ObjectBuilder::BuildInstance(const nlohmann::json& entry, Transform* parent,
                                         const Origin& origin, const std::string* name) {
    const std::string& file = *origin.file;
    const nlohmann::json& prefabName = entry["prefab"];
    std::string instanceName = name != nullptr ? *name : "";
    if (name == nullptr && entry.contains("name")) {
        instanceName = ReadName(entry, "", file, origin.parentPath);
    }
    const std::string label =
        JoinPath(origin.parentPath, !instanceName.empty()    ? instanceName
                                    : prefabName.is_string() ? prefabName.get<std::string>()
                                                             : "?");
    if (!prefabName.is_string()) {
        throw SceneDataError(Where(file, label, "prefab") + ": expected a prefab name, got " +
                             ValueReader::Show(prefabName));
    }
    CheckKeys(entry, true, file, label);
    std::string error;
    const JsonPrefab* prefab = library.Load(prefabName.get<std::string>(), error);
    if (prefab == nullptr) throw SceneDataError(Where(file, label) + ": " + error);
    if (StartsInactive(*prefab, entry, origin, label))
        return PlaceDeferred(*prefab, entry, parent, origin, instanceName);
    // The order from here on gives the instance the last word. The prefab's components are queued
    // during the expansion and the "set" entries after them, so a prefab health of 100 with a set
    // value of 50 ends at 50. Overrides are queued before the instance's own components are added,
    // so "set" finds only what the prefab brought.
    GameObject* root =
        ExpandPrefab(*prefab, parent, origin, instanceName.empty() ? nullptr : &instanceName);
    const std::string path = JoinPath(origin.parentPath, root->Name());
    ApplyObjectKeys(entry, *root, file, path);
    QueueOverrides(entry, *root, origin, path);
    AddComponents(entry, *root, origin, path);
    BuildChildren(entry, *root, origin, path);
    return root;
}

bool ObjectBuilder::StartsInactive(const JsonPrefab& prefab, const nlohmann::json& entry,
                                   const Origin& origin, const std::string& label) {
    // Only the scene file's own instances wait: inside a prefab, game code walks its copies'
    // inactive parts (a spawner's hidden group), and a prefab that is itself an instance is
    // expanded at once.
    if (origin.scope == nullptr || origin.scope != sceneFileScope ||
        prefab.Root().contains("prefab")) {
        return false;
    }
    // The instance's "active" decides, and the prefab's is looked at only when the instance has
    // none. A prefab with false placed with true is thus built at once; without either key the
    // object counts as active.
    bool active = true;
    if (!ReadKey(entry, "active", active, *origin.file, label))
        ReadKey(prefab.Root(), "active", active, prefab.File(), label);
    return !active;
}

GameObject* ObjectBuilder::PlaceDeferred(const JsonPrefab& prefab, const nlohmann::json& entry,
                                         Transform* parent, const Origin& origin,
                                         const std::string& instanceName) {
    const std::string ownName =
        ReadName(prefab.Root(), FileName(prefab.Name()), prefab.File(), origin.parentPath);
    const std::string name = instanceName.empty() ? ownName : instanceName;
    const std::string path = JoinPath(origin.parentPath, name);
    // StartsInactive has turned away prefabs whose root is itself an instance, so this root is
    // checked as a plain object, and "prefab" and "set" are unknown keys in it.
    CheckKeys(prefab.Root(), false, prefab.File(), path);
    GameObject* root = GameObject::Create(name, &building);
    if (parent != nullptr) root->GetTransform().SetParent(parent, false);
    // The prefab's keys go first and the instance's second, so the instance wins where both have
    // one. Tag, layer, pose and the like are thus set now; components, children and "set" wait,
    // and mistakes in them come to light only when the content is built.
    ApplyObjectKeys(prefab.Root(), *root, prefab.File(), path);
    ApplyObjectKeys(entry, *root, *origin.file, path);
    root->DeferContent(std::make_unique<DeferredPrefab>(registry, library, prefab, entry,
                                                        *origin.file, origin.parentPath));
    library.AddWaiting(*root);
    return root;
}

GameObject* ObjectBuilder::ExpandPrefab(const JsonPrefab& prefab, Transform* parent,
                                        const Origin& origin, const std::string* instanceName) {
    const std::string ownName =
        ReadName(prefab.Root(), FileName(prefab.Name()), prefab.File(), origin.parentPath);
    const std::string name = instanceName != nullptr ? *instanceName : ownName;
    // EXPANDING holds the prefabs open on the current path and not those finished, so two Soldiers
    // side by side are fine, while A holding B holding A is refused as "A -> B -> A".
    if (std::find(expanding.begin(), expanding.end(), prefab.Name()) != expanding.end()) {
        std::vector<std::string> chain = expanding;
        chain.push_back(prefab.Name());
        throw SceneDataError(Where(*origin.file, JoinPath(origin.parentPath, name)) +
                             ": prefab cycle " + Joined(chain, " -> "));
    }
    expanding.push_back(prefab.Name());
    // The scope's root is still unknown and is filled in after the copy is built. Queued fields
    // keep only a pointer to the scope and are read later, when it is set. Nested prefabs add to
    // SCOPES meanwhile, so the container must not move its elements.
    ReferenceScope& scope = scopes.emplace_back(ReferenceScope{sceneRoots, nullptr});
    const Origin inside{&prefab.File(), &scope, origin.parentPath};
    GameObject* root = BuildEntry(prefab.Root(), parent, inside, &name);
    // The copy's own references start at its root, whatever the instance renamed it to.
    scope.root = root;
    expanding.pop_back();
    return root;
}

// A key that is absent leaves the object as it is, so this can run twice on one object, first with
// the prefab's entry and then with the instance's.
void ObjectBuilder::ApplyObjectKeys(const nlohmann::json& entry, GameObject& object,
                                    const std::string& file, const std::string& path) {
    std::string tag;
    if (ReadKey(entry, "tag", tag, file, path)) object.SetTag(tag);
    int layer = 0;
    if (ReadKey(entry, "layer", layer, file, path)) {
        if (layer < 0 || layer >= kLayerCount) {
            throw SceneDataError(Where(file, path, "layer") + ": layers go from 0 to " +
                                 std::to_string(kLayerCount - 1) + ", got " +
                                 std::to_string(layer));
        }
        object.SetLayer(layer);
    }
    PauseMode pauseMode = PauseMode::Inherit;
    if (ReadKey(entry, "pauseMode", pauseMode, file, path)) object.SetPauseMode(pauseMode);
    bool active = true;
    if (ReadKey(entry, "active", active, file, path)) object.SetActive(active);
    Transform& transform = object.GetTransform();
    Vector3 vector(0.0f);
    if (ReadKey(entry, "position", vector, file, path)) transform.SetLocalPosition(vector);
    Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (ReadKey(entry, "rotation", rotation, file, path)) transform.SetLocalRotation(rotation);
    if (ReadKey(entry, "scale", vector, file, path)) transform.SetLocalScale(vector);
}

void ObjectBuilder::AddComponents(const nlohmann::json& entry, GameObject& object,
                                  const Origin& origin, const std::string& path) {
    for (const nlohmann::json& data : ArrayKey(entry, "components", *origin.file, path)) {
        AddComponent(data, object, origin, path);
    }
}

void ObjectBuilder::AddComponent(const nlohmann::json& data, GameObject& object,
                                 const Origin& origin, const std::string& path) {
    const std::string& file = *origin.file;
    if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
        throw SceneDataError(Where(file, path, "components") +
                             ": expected a component {\"type\": \"Name\", ...}, got " +
                             ValueReader::Show(data));
    }
    const auto typeName = data["type"].get<std::string>();
    const ComponentType* type = registry.Find(typeName);
    if (type == nullptr) {
        throw SceneDataError(Where(file, path) + ": unknown component type '" + typeName +
                             "' (known: " + registry.NameList() + ")");
    }
    if (!type->add) {
        throw SceneDataError(Where(file, path) + ": " + typeName +
                             " is not added by scene data: every object has one (its pose comes "
                             "from the object's position, rotation and scale)");
    }
    Component* component = type->add(object);
    ApplyEnabled(data, *component, *type, file, path);
    // The fields are only queued, since a reference in them may name an object further down the
    // file. The queue entry points into the JSON, which must therefore outlive ApplyPendingFields.
    pending.push_back({component, type, &data, origin.file, path, origin.scope, false});
}

void ObjectBuilder::QueueOverrides(const nlohmann::json& entry, GameObject& root,
                                   const Origin& origin, const std::string& path) {
    const std::string& file = *origin.file;
    const nlohmann::json* set = FindKey(entry, "set");
    if (set == nullptr) return;
    if (!set->is_object()) {
        throw SceneDataError(Where(file, path, "set") +
                             ": expected {\"ComponentType\": {fields}}, got " +
                             ValueReader::Show(*set));
    }
    for (const auto& item : set->items()) {
        const std::string label = "set." + item.key();
        const ComponentType* type = registry.Find(item.key());
        if (type == nullptr) {
            throw SceneDataError(Where(file, path, label) + ": unknown component type '" +
                                 item.key() + "'");
        }
        if (!item.value().is_object()) {
            throw SceneDataError(Where(file, path, label) + ": expected an object of fields, got " +
                                 ValueReader::Show(item.value()));
        }
        Component* component = type->find(root);
        if (component == nullptr) {
            throw SceneDataError(Where(file, path, label) + ": the prefab's root has no " +
                                 item.key());
        }
        ApplyEnabled(item.value(), *component, *type, file, path);
        // The true marks the entry as coming from "set", where the component type is the outer
        // key, so a "type" inside is an ordinary field.
        pending.push_back({component, type, &item.value(), origin.file, path, origin.scope, true});
    }
}

void ObjectBuilder::ApplyEnabled(const nlohmann::json& data, Component& component,
                                 const ComponentType& type, const std::string& file,
                                 const std::string& path) {
    const std::string label = type.name + ".enabled";
    bool enabled = true;
    if (!ReadKey(data, "enabled", enabled, file, path, label)) return;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) {
        throw SceneDataError(Where(file, path, label) + ": only behaviours can be disabled");
    }
    behaviour->SetEnabled(enabled);
}

void ObjectBuilder::BuildChildren(const nlohmann::json& entry, GameObject& object,
                                  const Origin& origin, const std::string& path) {
    const Origin below{origin.file, origin.scope, path};
    for (const nlohmann::json& child : ArrayKey(entry, "children", *origin.file, path)) {
        BuildEntry(child, &object.GetTransform(), below, nullptr);
    }
}

void ObjectBuilder::ApplyPendingFields() {
    for (const PendingFields& entry : pending) ApplyFields(entry);
    pending.clear();
}

void ObjectBuilder::ApplyFields(const PendingFields& entry) {
    for (const auto& item : entry.fields->items()) {
        if (item.key() == "enabled" || (item.key() == "type" && !entry.fromSet)) continue;
        // "fields" holds fields whose names the entry's own keys take ("type", "enabled").
        if (item.key() == "fields" && item.value().is_object() &&
            entry.type->FindField("fields") == nullptr) {
            // With {"type": "Door", "fields": {"type": 2}} this sets Door's own field "type" to 2.
            // A type that declares a field called "fields" does not get here, and the value is
            // read as that field.
            for (const auto& nested : item.value().items()) {
                ApplyField(entry, nested.key(), nested.value());
            }
            continue;
        }
        ApplyField(entry, item.key(), item.value());
    }
}

void ObjectBuilder::ApplyField(const PendingFields& entry, const std::string& key,
                               const nlohmann::json& value) {
    const std::string fieldName = entry.type->name + "." + key;
    const FieldEntry<Component>* field = entry.type->FindField(key);
    if (field == nullptr) {
        throw SceneDataError(Where(*entry.file, entry.objectPath, fieldName) + ": unknown field (" +
                             entry.type->name + " has " + FieldNames(*entry.type) + ")");
    }
    // The reader is made outside the try so that the handler can ask it for the path. A failure
    // inside a list skips Leave, so the path still names the exact spot, such as
    // "Spawner.waves[2]".
    ValueReader reader(registry, library, *entry.scope, fieldName);
    try {
        field->read(*entry.component, value, reader);
    } catch (const SceneDataError& failure) {
        throw SceneDataError(Where(*entry.file, entry.objectPath, reader.FieldPath()) + ": " +
                             failure.what());
    }
}

void ObjectBuilder::MoveRootsTo(Scene& scene) {
    const std::vector<GameObject*> roots = building.RootObjects();
    for (GameObject* root : roots) Engine::Current().MoveToScene(*root, scene);
}

std::string ObjectBuilder::ReadName(const nlohmann::json& entry, const std::string& fallback,
                                    const std::string& file, const std::string& parentPath) {
    std::string name = fallback;
    // Anything but an object gets the fallback here, because ExpandPrefab asks for the name before
    // BuildEntry has checked the entry and reported it.
    if (!entry.is_object()) return name;
    const std::string label = JoinPath(parentPath, fallback.empty() ? "?" : fallback);
    // A '/' separates the steps of an object path, so "Stop/2" as a name would read as two
    // objects. Only a name from the data is checked; the fallback is returned as it is.
    if (ReadKey(entry, "name", name, file, label) &&
        (name.empty() || name.find('/') != std::string::npos)) {
        throw SceneDataError(Where(file, JoinPath(parentPath, name), "name") +
                             ": a name is not empty and holds no '/'");
    }
    return name;
}

}  // namespace dv
