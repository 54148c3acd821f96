#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/AfterAnimationListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"
#include "game/opponents/RagdollState.h"

namespace dv {
class Animator;
class Rigidbody;
}  // namespace dv

namespace QX {

class EnemyController;

// Switches a soldier's body between animation and physics and blends it back over 0.5 s after
// a knock-down.
class RagdollHelper : public dv::Behaviour, public dv::AfterAnimationListener {
public:
    RagdollState state = RagdollState::animated;
    // Landmarks of the body: where it lies and which way, for standing it up there.
    dv::Ref<dv::Transform> hips;
    dv::Ref<dv::Transform> head;
    dv::Ref<dv::Transform> leftFoot;
    dv::Ref<dv::Transform> rightFoot;

    static void Describe(dv::FieldTable<RagdollHelper>& f);

    // True while the body is down or blending back (any state but animated).
    bool ragdolled() const { return state != RagdollState::animated; }
    // True: the body goes limp (from animated or blendToAnim). False: from ragdolled only, it
    // starts the 0.5 s blend back to the animation.
    void SetRagdolled(bool value);

    // Blends the body back after the animators of the frame posed it.
    void OnAfterAnimation() override;

    // Seconds from the ragdoll pose to the animated one.
    static constexpr float kBlendSeconds = 0.5f;
    // Seconds at the start of the blend during which the root is placed under the lying body.
    static constexpr float kPlaceRootSeconds = 0.05f;

protected:
    void Start() override;

private:
    struct BodyPart {
        dv::Ref<dv::Transform> transform;
        int depth = 0;
        dv::Vector3 restPosition{0.0f};  // local, as the body was built
        dv::Quaternion restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        dv::Vector3 storedPosition{0.0f};  // world, where the ragdoll lay
        dv::Quaternion storedRotation{1.0f, 0.0f, 0.0f, 0.0f};
        dv::Vector3 animatedPosition{0.0f};  // local, as the animator last posed it
        dv::Quaternion animatedRotation{1.0f, 0.0f, 0.0f, 0.0f};
        dv::Vector3 writtenPosition{0.0f};  // local, as this blender last left it
        dv::Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void CollectParts();
    void GoLimp();
    void StoreRagdollPose();
    // The pose the animator gave each part this frame (or the last one it gave).
    void TakeAnimatedPose();
    void PlaceRootUnderBody();
    float GroundHeightBelow(const dv::Vector3& point, float fallback) const;
    // WEIGHT 1 shows the stored ragdoll pose, 0 the animated one.
    void BlendPose(float weight);
    void FinishBlend();
    dv::Vector3 FeetPosition() const;

    std::vector<BodyPart> parts;
    std::vector<dv::Ref<dv::Rigidbody>> bodies;
    dv::Ref<dv::Animator> animator;
    dv::Ref<EnemyController> enemy;
    // The end of ragdolling, and the game time the blend has run since: counted frame by frame,
    // so that frames the pause holds do not count.
    std::int64_t ragdollingEndFrame = 0;
    double blendSeconds = 0.0;
    dv::Vector3 storedHipsPosition{0.0f};
    dv::Vector3 storedHeadPosition{0.0f};
    dv::Vector3 storedFeetPosition{0.0f};
};

}  // namespace QX
