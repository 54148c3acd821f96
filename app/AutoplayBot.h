#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/AutoplaySkill.h"
#include "app/AutoplayTarget.h"
#include "engine/core/MathTypes.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"

namespace dv {
class Camera;
class Input;
}  // namespace dv

namespace QX {
class InputUIHandler;
class PlayerController;
}  // namespace QX

namespace dv::app {

// The built-in player of a level. Before each frame it looks at the scene as a person looks at
// the screen and, when the hand is free, taps a visible target through the input system: the
// same pointer path a finger takes, so everything after the tap is the game's own doing. Its
// skill sets how quickly it reacts and how well it aims; every draw comes from the game's seeded
// random source, so a seed replays the same game.
class AutoplayBot {
public:
    explicit AutoplayBot(AutoplaySkill playing = {}) : skill(std::move(playing)) {}

    // Queues this frame's tap on INPUT, if one is due.
    void BeforeFrame(Input& input);
    // A new level: no throw is pending.
    void Reset();
    // Taps made since the last Reset.
    int Taps() const { return taps; }
    const AutoplaySkill& Skill() const { return skill; }

private:
    // The level's player and HUD, found again when the level changed.
    bool FindLevel();
    bool HandBusy() const;
    bool Reloading() const;
    // Some rounds of the magazine are spent, some are left.
    bool MagazineStarted() const;
    // Spends a round on a point of the sky where the ray meets nothing; false when the sky is
    // not in view.
    bool TapTheSky(Input& input, const Camera& camera);
    // Looks for a target and taps it; false when none could be tapped.
    bool TapATarget(Input& input, const Camera& camera);
    // Where a tap is meant to go: a point of the target and the pixel it shows at.
    struct Aim {
        Vector3 point;
        Vector2 pixel;
    };
    // A pixel on one of TARGET's points whose ray meets the target first, if there is one.
    std::optional<Aim> AimAt(const AutoplayTarget& target, const Camera& camera) const;
    std::optional<Aim> AimAtAny(const std::vector<Vector3>& points, const AutoplayTarget& target,
                                const Camera& camera) const;
    // Where the tap meant for AIM lands: scattered around it, or wide of it for a missed tap.
    Vector2 Scatter(const Aim& aim, const Camera& camera) const;
    // A target not tapped at before is looked at for a moment first; true when that moment
    // starts now.
    bool FirstSight(const AutoplayTarget& target);
    // Frames of a pause drawn from [MINSECONDS, MAXSECONDS].
    static int DrawFrames(float minSeconds, float maxSeconds);
    // The ray through PIXEL meets TARGET before anything else (or a shield in front of it).
    static bool RayMeets(const Camera& camera, const Vector2& pixel, const AutoplayTarget& target);
    // A tap at PIXEL reaches the same control as one in the middle of the screen.
    static bool ReachesFireControl(const Vector2& pixel);
    void Tap(Input& input, const Vector2& pixel);

    AutoplaySkill skill;
    Ref<QX::PlayerController> player;
    Ref<QX::InputUIHandler> hud;
    int framesSinceTap = 1 << 20;
    int waitFrames = 0;
    int taps = 0;
    bool reacting = false;  // the hand was busy: a reaction time is due before the next tap
    ObjectId lastTarget;    // the target seen last, whose first look is over
};

}  // namespace dv::app
