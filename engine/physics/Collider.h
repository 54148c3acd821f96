#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/Bounds.h"

class btCollisionShape;

namespace dv {

template <class T>
class FieldTable;
class Rigidbody;
struct ColliderState;

// A shape on a game object that other shapes touch and rays hit. Under a Rigidbody (on its
// object or below it) it moves with that body; otherwise it is static and follows its Transform.
// A trigger reports OnTriggerEnter/Exit instead of pushing things apart.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    // Offset of the shape from the object's origin, in the object's local axes (scaled).
    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);
    // The body this collider moves with, or nullptr while it is static or out of the world.
    Rigidbody* AttachedRigidbody() const;
    // The world box around the shape; a point at the object when it is not in a world.
    Bounds GetBounds() const;
    // Fields scene data may set: isTrigger, center.
    static void Describe(FieldTable<Collider>& f);

    // Engine side: the shape at world scale SCALE, centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Engine side: world pose of the shape's centre, from the Transform.
    void ShapePose(Vector3& position, Quaternion& rotation) const;
    ColliderState& State() const { return *state; }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;
    // A size or offset changed: the shape is rebuilt before the next step or query.
    void MarkShapeChanged();

private:
    bool isTrigger = false;
    Vector3 center{0.0f};
    std::unique_ptr<ColliderState> state;
};

}  // namespace dv
