/*
 * Keeps position, rotation and scale relative to the parent and works out world values on demand.
 * World rotation, scale, matrix and inverse matrix are cached, each with its own flag in known,
 * and Invalidate clears them for a whole subtree. Setters of world values convert to local ones
 * through the parent first. Changes of parent, and of the order among roots, are handed to Engine.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneStructure.h"

namespace dv {

namespace {
// Per axis A / B, leaving A where B is zero (a flattened parent has no scale to undo).
Vector3 DivideKeepingZeroAxes(const Vector3& a, const Vector3& b) {
    // For example, (2, 4, 6) by (2, 0, 3) gives (1, 4, 2): the middle axis is left as it was.
    Vector3 result = a;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(b[axis]) > 1e-9f) result[axis] = a[axis] / b[axis];
    }
    return result;
}
}  // namespace

Vector3 Transform::LocalEulerAngles() const {
    return Rotation::ToEuler(localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localRotation = Rotation::Euler(degrees);
    Invalidate();
}

Vector3 Transform::Position() const {
    // The parent's matrix applies its rotation and scale to the local position; this transform's
    // own rotation and scale do not move it.
    return parent ? Vector3(parent->LocalToWorldMatrix() * Vector4(localPosition, 1.0f))
                  : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
    Invalidate();
}

Quaternion Transform::ParentRotation() const {
    return parent ? parent->Rotation() : Quaternion(1, 0, 0, 0);
}

Quaternion Transform::Rotation() const {
    if ((known & kRotationKnown) == 0) {
        worldRotation = ParentRotation() * localRotation;
        known |= kRotationKnown;
    }
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent * local, so the parent's inverse on the left gives the local part.
    // Normalizing keeps rounding errors from building up over repeated turns.
    localRotation = glm::normalize(glm::inverse(ParentRotation()) * world);
    Invalidate();
}

Vector3 Transform::EulerAngles() const {
    return Rotation::ToEuler(Rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Rotation::Euler(degrees));
}

Vector3 Transform::LossyScale() const {
    if ((known & kScaleKnown) == 0) {
        // Multiplies scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
        // hierarchy it only approximates what the matrix does.
        worldScale = parent ? parent->LossyScale() * localScale : localScale;
        known |= kScaleKnown;
    }
    return worldScale;
}

void Transform::SetForward(const Vector3& direction) {
    SetRotation(Rotation::LookRotation(direction, Vector3(0, 1, 0)));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - Position();
    // A target at this very position gives no direction to face, so the rotation stays.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Rotation::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.Position(), worldUp);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Rotation::AngleAxis(degrees, axis);
    // Turns the offset from the point, then the object itself by the same amount: at (2, 0, 0),
    // 180 degrees about the y axis through the origin leads to (-2, 0, 0), facing the opposite
    // way.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::Rotate(const Vector3& degrees, Space relativeTo) {
    const Quaternion turn = Rotation::Euler(degrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case below
        // multiplies on the left, which turns about the world's.
        localRotation = glm::normalize(localRotation * turn);
        Invalidate();
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    // TransformDirection applies rotation but no scale, so an offset of length 1 moves the object
    // one world unit however it is scaled.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(Rotation()) * world;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Matrix4 Transform::LocalToWorldMatrix() const {
    if ((known & kMatrixKnown) == 0) {
        // Translation * rotation * scale, composed directly: the rotation's columns scaled, the
        // position as the last column. The same values as the three products, without them.
        Matrix4 local = glm::mat4_cast(localRotation);
        local[0] *= localScale.x;
        local[1] *= localScale.y;
        local[2] *= localScale.z;
        local[3] = Vector4(localPosition, 1.0f);
        worldMatrix = parent ? parent->LocalToWorldMatrix() * local : local;
        known |= kMatrixKnown;
    }
    return worldMatrix;
}

void Transform::Invalidate() {
    // Working out a cached value here also caches the ancestors' values it needs. A transform with
    // nothing cached therefore has no descendant with anything cached, and the walk can stop.
    if (known == 0) return;
    known = 0;
    for (Transform* child : children) child->Invalidate();
}

Matrix4 Transform::WorldToLocalMatrix() const {
    if ((known & kInverseKnown) == 0) {
        inverseWorldMatrix = glm::inverse(LocalToWorldMatrix());
        known |= kInverseKnown;
    }
    return inverseWorldMatrix;
}

// With worldPositionStays the local values are recomputed so that the object stays put: at world
// (5, 0, 0), under an unrotated, unscaled parent at (3, 0, 0), it gets local position (2, 0, 0).
// Otherwise the local values are kept and now count from the new parent.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    DV_ASSERT(newParent != this && (newParent == nullptr || !newParent->IsChildOf(*this)),
              "a transform cannot become its own descendant");
    if (worldPositionStays) {
        // Local values for the new parent are set first: moving under an active parent may wake
        // the object, and its Awake must already see the kept world pose.
        const Vector3 keptPosition = Position();
        // All three world values are read before any local one is overwritten, since they are
        // derived from the local ones.
        const Quaternion keptRotation = Rotation();
        const Vector3 keptScale = LossyScale();
        if (newParent != nullptr) {
            localPosition = newParent->InverseTransformPoint(keptPosition);
            localRotation = glm::normalize(glm::inverse(newParent->Rotation()) * keptRotation);
            localScale = DivideKeepingZeroAxes(keptScale, newParent->LossyScale());
        } else {
            localPosition = keptPosition;
            localRotation = keptRotation;
            localScale = keptScale;
        }
        Invalidate();
    }
    Engine::Current().Reparent(GetGameObject(), newParent ? &newParent->GetGameObject() : nullptr);
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->parent != nullptr) at = at->parent;
    return *at;
}

Transform* Transform::Find(std::string_view path) const {
    GetGameObject().BuildDeferredContent();
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        // Only direct children are compared with the first part of the path; the rest is searched
        // inside a match.
        if (child->GetGameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: for "Arm/Hand", an Arm without a Hand does not end the
        // search, and the next Arm is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* at = this; at != nullptr; at = at->parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // Loops over a copy, because SetParent takes children out of the list while the loop runs.
    const std::vector<Transform*> detached = children;
    for (Transform* child : detached) child->SetParent(nullptr, true);
}

std::size_t Transform::SiblingIndex() const {
    if (parent == nullptr) return Engine::Current().RootIndex(GetGameObject());
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (parent == nullptr) {
        Engine::Current().MoveRoot(GetGameObject(), index);
        return;
    }
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // Limited after the removal, so the index is the final place: in A, B, C, moving A to 2 gives
    // B, C, A, and so does moving it to 9.
    const std::size_t at = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    SceneStructure::Changed();
}

void Transform::SetAsLastSibling() {
    // The cast gives the largest possible index, which SetSiblingIndex cuts down to the end of the
    // parent's list.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

}  // namespace dv
