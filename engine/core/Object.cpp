/*
 * Ties an object's id to its lifetime through the registry, and hands Destroy requests to the
 * current engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRegistry.h"

namespace dv {

Object::Object() : id(ObjectRegistry::Acquire(this)) {}

Object::~Object() {
    ObjectRegistry::Release(id);
}

void Object::Destroy(Object* object, float delay) {
    if (object == nullptr) return;
    Engine::Current().RequestDestroy(object, delay);
}

}  // namespace dv
