/*
 * Drops a body into physics and later blends it back into its animation. SetRagdolled(false)
 * stores the world pose the body fell into and restarts the animator; from then on
 * OnAfterAnimation, called through the animation system, mixes stored and animated poses until the
 * weight reaches 0. Each pass must run in order: recover the animated pose, place the root, blend,
 * finish. The parts list, sorted parents first, carries the poses from frame to frame, while the
 * bodies list serves the switch between kinematic and dynamic.
 */
#include "game/opponents/RagdollHelper.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/Tags.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/RagdollBody.h"

namespace QX {

namespace {
constexpr float kFaceTurnSeconds = 0.2f;
// Euler degrees in world space; FinishBlend converts them to the root's local frame.
const dv::Vector3 kStandingFacing{0.0f, 180.0f, 0.0f};

// Counts ancestors: 0 for an object without a parent, 1 for its child. CollectParts sorts by it.
int Depth(const dv::Transform& transform) {
    int depth = 0;
    for (const dv::Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) ++depth;
    return depth;
}

// Degrees about the world's up axis from FROM to TO, both flattened onto the ground.
float YawBetween(dv::Vector3 from, dv::Vector3 to) {
    from.y = 0.0f;
    to.y = 0.0f;
    // An upright body flattens to almost nothing and has no heading to compare, so it asks for no
    // turn.
    if (glm::length(from) < 1e-4f || glm::length(to) < 1e-4f) return 0.0f;
    // Headings are measured from +z toward +x: from (0,0,1) to (1,0,0) gives 90 - 0 = 90 degrees.
    return glm::degrees(std::atan2(to.x, to.z) - std::atan2(from.x, from.z));
}
}  // namespace

void RagdollHelper::Describe(dv::FieldTable<RagdollHelper>& f) {
    f.Add("state", &RagdollHelper::state);
    f.Add("hips", &RagdollHelper::hips);
    f.Add("head", &RagdollHelper::head);
    f.Add("leftFoot", &RagdollHelper::leftFoot);
    f.Add("rightFoot", &RagdollHelper::rightFoot);
}

void RagdollHelper::Start() {
    animator = GetComponent<dv::Animator>();
    enemy = GetComponentInParent<EnemyController>();
    CollectParts();
    RagdollBody::SetKinematic(bodies, true);
    // This registration is what gets OnAfterAnimation called; without it a blend would start and
    // never advance.
    if (auto* system = dv::AnimationSystem::Current()) system->AddAfterAnimationListener(*this);
}

void RagdollHelper::CollectParts() {
    // The soldier's list of parts when there is one: a carried shield or a projectile stuck in
    // a part has a body too, and is no part.
    std::vector<dv::Rigidbody*> found;
    if (enemy) {
        for (const auto& part : enemy->ragdolls) {
            if (part) found.push_back(part.Get());
        }
    } else {
        found = GetComponentsInChildren<dv::Rigidbody>(true);
    }
    for (dv::Rigidbody* body : found) {
        dv::GameObject& object = body->GetGameObject();
        // The helper's own object is the root that PlaceRootUnderBody moves, so it must not be
        // blended or dropped as a part.
        if (&object == &GetGameObject() || object.CompareTag(Tags::kWeapon)) continue;
        bodies.emplace_back(body);
        BodyPart part;
        part.transform = &object.GetTransform();
        part.depth = Depth(object.GetTransform());
        part.restPosition = object.GetTransform().LocalPosition();
        part.restRotation = object.GetTransform().LocalRotation();
        parts.push_back(part);
    }
    // Parents first, so that a world pose written to a part is not moved by its parent's.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const BodyPart& a, const BodyPart& b) { return a.depth < b.depth; });
}

// Going limp is allowed in the middle of a blend, but a second request to stand up is ignored, so
// it cannot restart the blend or overwrite the stored pose.
void RagdollHelper::SetRagdolled(bool value) {
    if (value) {
        if (state != RagdollState::ragdolled) GoLimp();
        return;
    }
    if (state != RagdollState::ragdolled) return;
    // Physics must let go of the parts first, or it would keep moving them while the blend writes
    // their poses.
    RagdollBody::SetKinematic(bodies, true);
    ragdollingEndFrame = dv::Time::FrameCount();
    blendSeconds = 0.0;
    if (animator) animator->SetEnabled(true);
    state = RagdollState::blendToAnim;
    StoreRagdollPose();
    if (hips && hips->Forward().y > 0.0f && animator) animator->Play("Walk");
}

void RagdollHelper::GoLimp() {
    RagdollBody::SetKinematic(bodies, false);
    if (animator) animator->SetEnabled(false);
    state = RagdollState::ragdolled;
}

// Works in two passes: all world poses and landmarks are read before any part is reset, because
// resetting a parent moves its children and would spoil what they still have to store.
void RagdollHelper::StoreRagdollPose() {
    for (BodyPart& part : parts) {
        if (!part.transform) continue;
        dv::Transform& transform = *part.transform;
        part.storedPosition = transform.Position();
        part.storedRotation = transform.Rotation();
    }
    if (hips) storedHipsPosition = hips->Position();
    if (head) storedHeadPosition = head->Position();
    storedFeetPosition = FeetPosition();
    // Back to the built pose: the animator poses only the parts its curves name, and the
    // others must not keep the shape they fell in.
    for (BodyPart& part : parts) {
        if (!part.transform) continue;
        part.transform->SetLocalPosition(part.restPosition);
        part.transform->SetLocalRotation(part.restRotation);
        // Animated and written poses start out equal to the rest pose, so a part the animator
        // never touches counts as unchanged and blends toward its rest pose.
        part.animatedPosition = part.writtenPosition = part.transform->LocalPosition();
        part.animatedRotation = part.writtenRotation = part.transform->LocalRotation();
    }
}

// The midpoint of both feet; with either foot missing the hips stand in, and without hips the
// root.
dv::Vector3 RagdollHelper::FeetPosition() const {
    if (leftFoot && rightFoot) return 0.5f * (leftFoot->Position() + rightFoot->Position());
    if (hips) return hips->Position();
    return GetTransform().Position();
}

void RagdollHelper::OnAfterAnimation() {
    if (enemy && !enemy->useAnim && animator) {
        animator->SetBool("GetUpFromBelly", false);
        animator->SetBool("GetUpFromBack", false);
    }
    if (state != RagdollState::blendToAnim) return;
    // A soldier who dies while getting up falls again instead of finishing the blend.
    if (enemy && enemy->totalHealth <= 0.0f) {
        GoLimp();
        return;
    }
    TakeAnimatedPose();
    // The frame that ended the ragdoll adds no time, so the first blended pose is exactly the one
    // the body lay in.
    if (dv::Time::FrameCount() > ragdollingEndFrame) blendSeconds += dv::Time::DeltaTime();
    const auto elapsed = static_cast<float>(blendSeconds);
    // Only the first moments move the root: at 0.02 s a frame, the passes at 0, 0.02 and 0.04 s
    // do.
    if (elapsed <= kPlaceRootSeconds) PlaceRootUnderBody();
    // Falls evenly from 1 to 0: after 0.125 s it is 1 - 0.125 / 0.5 = 0.75, and from 0.5 s on it
    // is 0, which ends the blend.
    const float weight = std::clamp(1.0f - elapsed / kBlendSeconds, 0.0f, 1.0f);
    BlendPose(weight);
    if (weight <= 0.0f) FinishBlend();
}

// Position and rotation are compared separately, since the animator may drive only one of them.
void RagdollHelper::TakeAnimatedPose() {
    for (BodyPart& part : parts) {
        if (!part.transform) continue;
        dv::Transform& transform = *part.transform;
        // A local pose other than the one this blender left is the animator's work.
        if (transform.LocalPosition() != part.writtenPosition) {
            part.animatedPosition = transform.LocalPosition();
        }
        if (transform.LocalRotation() != part.writtenRotation) {
            part.animatedRotation = transform.LocalRotation();
        }
        // Puts the pure animated pose back on the part. Otherwise the root would be placed by last
        // frame's mixture, and BlendPose would blend that mixture again.
        transform.SetLocalPosition(part.animatedPosition);
        transform.SetLocalRotation(part.animatedRotation);
    }
}

void RagdollHelper::PlaceRootUnderBody() {
    if (!hips) return;
    dv::Transform& root = GetTransform();
    // Shifts the root by the gap between the animated hips and where the hips lay; the height is
    // then replaced by the ground's.
    dv::Vector3 placed = root.Position() + (storedHipsPosition - hips->Position());
    // The ray starts at the height of the fallen hips; with no ground below, the root keeps its
    // present height.
    placed.y = GroundHeightBelow({placed.x, storedHipsPosition.y, placed.z}, root.Position().y);
    root.SetPosition(placed);
    // Turn so that the animated body lies along the ragdoll, head where its head lay.
    if (!head) return;
    const float yaw =
        YawBetween(head->Position() - FeetPosition(), storedHeadPosition - storedFeetPosition);
    // Multiplying from the left turns about the world's up axis, whatever tilt the root has.
    root.SetRotation(dv::Rotation::AngleAxis(yaw, {0.0f, 1.0f, 0.0f}) * root.Rotation());
}

float RagdollHelper::GroundHeightBelow(const dv::Vector3& point, float fallback) const {
    const dv::Transform& root = GetTransform();
    for (const dv::RaycastHit& hit : dv::Physics::RaycastAll(dv::Ray{point, {0.0f, -1.0f, 0.0f}})) {
        // The body's own colliders are not the ground it stands up on.
        if (hit.collider->GetTransform().IsChildOf(root)) continue;
        return hit.point.y;
    }
    return fallback;
}

void RagdollHelper::BlendPose(float weight) {
    for (BodyPart& part : parts) {
        if (!part.transform) continue;
        dv::Transform& transform = *part.transform;
        // Parents come first, so a child's world rotation is set after its parent's has settled.
        transform.SetRotation(glm::slerp(transform.Rotation(), part.storedRotation, weight));
        // Only the hips blend in position. The other parts follow through the hierarchy and keep
        // their distances to their parents.
        if (part.transform == hips) {
            transform.SetPosition(glm::mix(transform.Position(), part.storedPosition, weight));
        }
        // Remembered in local space, which later writes to other parts leave alone, so
        // TakeAnimatedPose can tell the animator's changes from these.
        part.writtenPosition = transform.LocalPosition();
        part.writtenRotation = transform.LocalRotation();
    }
}

void RagdollHelper::FinishBlend() {
    state = RagdollState::animated;
    if (enemy && enemy->AC) enemy->AC->SetEnabled(true);
    dv::Transform& root = GetTransform();
    const dv::Quaternion parent =
        root.Parent() != nullptr ? root.Parent()->Rotation() : dv::Quaternion(1, 0, 0, 0);
    // Takes the parent's rotation out of the world facing: under a parent turned 90 degrees about
    // y, the local yaw becomes 180 - 90 = 90.
    const dv::Quaternion facing = glm::inverse(parent) * dv::Rotation::Euler(kStandingFacing);
    dv::Tween::LocalRotate(root, dv::Rotation::ToEuler(facing), kFaceTurnSeconds);
    if (enemy) enemy->ResetToWalking();
}

}  // namespace QX
