#pragma once

#include <vector>

#include "engine/core/ObjectId.h"

namespace dv {

// The base of game objects and components: an identity that Ref<T> can check for liveness, and
// the deferred Destroy shared by both.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    // True from Destroy until the object is freed at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested; }
    // True while the game is paused and this object (a component: its game object) holds.
    virtual bool IsHeldByPause() const = 0;

    // Destroys a game object (with its children) or one component at the end of this frame, or
    // after DELAY seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);

    // The first component of type T in the loaded scenes (on active objects unless
    // INCLUDEINACTIVE), or nullptr. Defined in GameObject.h.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class Engine;
    ObjectId id;
    bool destroyRequested = false;
};

}  // namespace dv
