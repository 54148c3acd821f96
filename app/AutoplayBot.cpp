#include "app/AutoplayBot.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "app/AutoplayDriver.h"
#include "app/AutoplayTargets.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/InputUIHandler.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/Tags.h"

namespace dv::app {

namespace {
// Frames for a tap to turn into a throw before the hand is read again.
constexpr int kFramesToStartThrow = 3;
// A knife that never comes back to the hand (a weapon without one) blocks no longer than this.
constexpr int kMaxFramesForKnife = 60;
// With nothing to throw at, the next look comes this many frames later.
constexpr int kLookAgainFrames = 6;
// A new level is looked at for half a second before the first tap.
constexpr int kFirstLookFrames = 30;
// Where the sky is tapped: fractions of the view's width, at this fraction of its height.
constexpr float kSkyPoints[] = {0.5f, 0.3f, 0.7f};
constexpr float kSkyHeight = 0.85f;
// The layers the shot's ray sees, as the game casts it.
constexpr LayerMask kShotLayers = LayerMask::DefaultRaycastLayers();
}  // namespace

void AutoplayBot::Reset() {
    player = nullptr;
    hud = nullptr;
    framesSinceTap = 1 << 20;
    waitFrames = kFirstLookFrames;
    taps = 0;
    reacting = false;
    lastTarget = {};
}

void AutoplayBot::BeforeFrame(Input& input) {
    ++framesSinceTap;
    const QX::GamePlayManager* level = QX::GamePlayManager::Instance.Get();
    if (level == nullptr || !FindLevel()) return;
    if (level->currentGameState != QX::GameState::Playing || HandBusy()) {
        reacting = true;
        return;
    }
    if (reacting) {
        reacting = false;
        waitFrames = DrawFrames(skill.reactionMinSeconds, skill.reactionMaxSeconds);
    }
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    if (player->followOnPath && MagazineStarted()) {
        // On the way to the next stop, a started magazine is spent on the sky so that the
        // reload is over before the next group comes at the player.
        if (!TapTheSky(input, *camera)) waitFrames = kLookAgainFrames;
        return;
    }
    // Nothing to throw at: look again a moment later, as a person would.
    if (!TapATarget(input, *camera)) waitFrames = kLookAgainFrames;
}

bool AutoplayBot::FindLevel() {
    if (!player || !player->IsActiveAndEnabled())
        player = Object::FindObjectOfType<QX::PlayerController>();
    if (!hud || !hud->IsActiveAndEnabled()) hud = Object::FindObjectOfType<QX::InputUIHandler>();
    return static_cast<bool>(player);
}

bool AutoplayBot::TapATarget(Input& input, const Camera& camera) {
    const std::vector<AutoplayTarget> targets = AutoplayTargets(*player, camera).Ranked();
    for (const AutoplayTarget& target : targets) {
        if (const auto aim = AimAt(target, camera)) {
            if (FirstSight(target)) return true;
            const Vector2 pixel = Scatter(*aim, camera);
            spdlog::debug("Autoplay {:.2f} s: tap ({:.0f}, {:.0f}) at '{}', {:.1f} m",
                          Time::GameTime(), pixel.x, pixel.y, target.root->Name(), target.distance);
            Tap(input, pixel);
            return true;
        }
    }
    if (!targets.empty())
        spdlog::debug("Autoplay {:.2f} s: {} target(s), none in a clear line", Time::GameTime(),
                      targets.size());
    return false;
}

bool AutoplayBot::HandBusy() const {
    if (framesSinceTap < kFramesToStartThrow) return true;
    const Animator* hands = player->PlayerAnimator.Get();
    if (hands != nullptr && hands->GetBool("Throw")) return framesSinceTap < kMaxFramesForKnife;
    // The knife leaves the hand at the release and shows again 0.2 s later.
    const GameObject* knife = player->DummyKnife.Get();
    if (knife != nullptr && !knife->ActiveSelf() && framesSinceTap < kMaxFramesForKnife)
        return true;
    return Reloading();
}

bool AutoplayBot::Reloading() const {
    if (!hud) return false;
    const GameObject* overlay = hud->reloadObject.Get();
    return hud->bulletCount <= 0 || (overlay != nullptr && overlay->ActiveInHierarchy());
}

bool AutoplayBot::MagazineStarted() const {
    return hud && hud->bulletCount > 0 && hud->bulletCount < hud->startbulletCount;
}

bool AutoplayBot::TapTheSky(Input& input, const Camera& camera) {
    const Vector4 rect = camera.PixelRect();
    for (const float across : kSkyPoints) {
        const Vector2 pixel{rect.x + rect.z * across, rect.y + rect.w * kSkyHeight};
        RaycastHit hit;
        if (Physics::Raycast(camera.ScreenPointToRay(pixel), hit, Physics::kInfinity, kShotLayers))
            continue;  // something there would be thrown at
        if (!ReachesFireControl(pixel)) continue;
        spdlog::debug("Autoplay {:.2f} s: tap the sky to reload", Time::GameTime());
        Tap(input, pixel);
        return true;
    }
    return false;
}

bool AutoplayBot::FirstSight(const AutoplayTarget& target) {
    const ObjectId seen = target.root->Id();
    if (skill.newTargetMaxSeconds <= 0.0f || seen == lastTarget) return false;
    lastTarget = seen;
    waitFrames = DrawFrames(skill.newTargetMinSeconds, skill.newTargetMaxSeconds);
    return waitFrames > 0;
}

int AutoplayBot::DrawFrames(float minSeconds, float maxSeconds) {
    const auto frames = [](float seconds) {
        return static_cast<int>(std::lround(seconds * AutoplayDriver::kFramesPerSecond));
    };
    return Random::Range(frames(minSeconds), frames(maxSeconds) + 1);
}

std::optional<AutoplayBot::Aim> AutoplayBot::AimAt(const AutoplayTarget& target,
                                                   const Camera& camera) const {
    const bool headFirst = Random::Value() < skill.headChance;
    const auto& first = headFirst ? target.aimPoints : target.fallbackPoints;
    const auto& second = headFirst ? target.fallbackPoints : target.aimPoints;
    if (const auto pixel = AimAtAny(first, target, camera)) return pixel;
    return AimAtAny(second, target, camera);
}

std::optional<AutoplayBot::Aim> AutoplayBot::AimAtAny(const std::vector<Vector3>& points,
                                                      const AutoplayTarget& target,
                                                      const Camera& camera) const {
    for (const Vector3& point : points) {
        const Vector3 screen = camera.WorldToScreenPoint(point);
        const Vector2 centre{screen.x, screen.y};
        const Vector2 jittered = centre + Random::InsideUnitCircle() * skill.fingertipPixels;
        if (RayMeets(camera, jittered, target) && ReachesFireControl(jittered))
            return Aim{point, jittered};
        if (RayMeets(camera, centre, target) && ReachesFireControl(centre))
            return Aim{point, centre};
    }
    return std::nullopt;
}

Vector2 AutoplayBot::Scatter(const Aim& aim, const Camera& camera) const {
    Vector3 offset{0.0f};
    // Nothing is drawn for a skill without the error, so its game stays the same.
    if (skill.aimSpreadMetres > 0.0f) offset += Random::InsideUnitSphere() * skill.aimSpreadMetres;
    if (skill.missChance > 0.0f && Random::Value() < skill.missChance) {
        // Wide to one side of the target as seen from the camera.
        const float angle = glm::radians(Random::Range(0.0f, 360.0f));
        const Transform& view = camera.GetTransform();
        offset += (view.Right() * std::cos(angle) + view.Up() * std::sin(angle)) * skill.missMetres;
    }
    if (offset == Vector3{0.0f}) return aim.pixel;
    const Vector3 screen = camera.WorldToScreenPoint(aim.point + offset);
    const Vector2 landed{screen.x, screen.y};
    // A finger that lands on another control (the pause button) or behind the view is taken
    // back to its aim: a slip there would press a button, not throw.
    if (screen.z <= camera.nearClipPlane || !ReachesFireControl(landed)) return aim.pixel;
    return landed;
}

bool AutoplayBot::RayMeets(const Camera& camera, const Vector2& pixel,
                           const AutoplayTarget& target) {
    RaycastHit hit;
    const Ray ray = camera.ScreenPointToRay(pixel);
    if (!Physics::Raycast(ray, hit, Physics::kInfinity, kShotLayers) || hit.gameObject == nullptr)
        return false;
    const GameObject& met = *hit.gameObject;
    // A shield in front is worth the throw: it blows off and bares the soldier.
    return met.GetTransform().IsChildOf(target.root->GetTransform()) ||
           met.CompareTag(QX::Tags::kShield);
}

bool AutoplayBot::ReachesFireControl(const Vector2& pixel) {
    if (!EventSystem::Exists()) return true;
    const EventSystem& ui = EventSystem::Current();
    // The fire control is whatever takes a tap in the middle of the screen; a tap that lands on
    // another control (the pause button in a corner) would press that instead.
    return ui.Raycast(pixel) == ui.Raycast(Input::ScreenSize() * 0.5f);
}

void AutoplayBot::Tap(Input& input, const Vector2& pixel) {
    input.PointerDown(pixel);
    input.PointerUp(pixel);
    framesSinceTap = 0;
    ++taps;
}

}  // namespace dv::app
