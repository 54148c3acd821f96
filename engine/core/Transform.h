#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace dv {

enum class Space { World, Self };

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// World values are computed from the chain of parents, and kept until this transform or one
// above it changes.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value) {
        localPosition = value;
        Invalidate();
    }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value) {
        localRotation = glm::normalize(value);
        Invalidate();
    }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value) {
        localScale = value;
        Invalidate();
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // World scale, ignoring any skew from rotated, unevenly scaled parents.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return TransformDirection(Vector3(0, 0, 1)); }
    Vector3 Up() const { return TransformDirection(Vector3(0, 1, 0)); }
    Vector3 Right() const { return TransformDirection(Vector3(1, 0, 0)); }
    // Turns so that forward points along DIRECTION (world).
    void SetForward(const Vector3& direction);

    // Turns so that forward points at TARGET (world), keeping up near WORLDUP.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));
    // Moves and turns about the world point POINT and axis AXIS by DEGREES.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // Turns by Euler DEGREES about the local (Self) or world axes.
    void Rotate(const Vector3& degrees, Space relativeTo = Space::Self);
    // Moves by OFFSET in local (Self) or world axes.
    void Translate(const Vector3& offset, Space relativeTo = Space::Self);

    // Local direction to world, rotation only (no scale).
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    // Local point to world, with scale, rotation and position.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;

    Transform* Parent() const { return parent; }
    // Re-parents (nullptr: to the scene's root). With WORLDPOSITIONSTAYS the world pose is kept,
    // else the local values are. Activation follows the new parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& Root();
    std::size_t ChildCount() const { return children.size(); }
    Transform* GetChild(std::size_t index) const { return children.at(index); }
    const std::vector<Transform*>& Children() const { return children; }
    // A descendant by name or by a path of names ("Body/Head"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Moves every child to the scene's root, keeping world poses.
    void DetachChildren();
    std::size_t SiblingIndex() const;
    // Moves this transform among its siblings (later siblings draw on top in the UI).
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Engine;
    // Bits of `known`: which world values are cached.
    static constexpr unsigned kMatrixKnown = 1;
    static constexpr unsigned kRotationKnown = 2;
    static constexpr unsigned kScaleKnown = 4;
    static constexpr unsigned kInverseKnown = 8;

    Quaternion ParentRotation() const;
    // Forgets the world values of this transform and everything below it. A value is only ever
    // cached after its parent's, so below a transform that knows nothing nobody knows anything.
    void Invalidate();

    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable Matrix4 worldMatrix{1.0f};
    mutable Matrix4 inverseWorldMatrix{1.0f};
    mutable Quaternion worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 worldScale{1.0f};
    mutable unsigned known = 0;
};

}  // namespace dv
