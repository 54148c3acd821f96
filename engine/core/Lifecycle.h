#pragma once

// The one lifecycle of the engine, as Engine::Tick runs it. Everything else refers here.
//
// Object hooks (virtual on Behaviour):
//   Awake      once, when the component's object first becomes active in a loaded scene (also
//              for a component that is itself disabled). Scene data is already applied.
//   OnEnable   each time the component becomes enabled while its object is active, right after
//              Awake the first time.
//   Start      once, before the component's first FixedUpdate or Update, and only while it is
//              enabled. For a scene load every Awake and OnEnable of the load runs first.
//   OnDisable  each time an enabled component stops being enabled-and-active: disabled,
//              object deactivated, or about to be destroyed.
//   OnDestroy  once, when a component that had its Awake is destroyed.
//   FixedUpdate, Update, LateUpdate: a type that does not override one is passed by after its
//              first frame, so an override never calls Behaviour's own.
//
// One frame (Engine::Tick):
//   1. EarlyUpdate   time advances from the injected clock; work posted from other threads
//                    (MainThreadQueue) runs; systems (input) take their events.
//   2. Start         pending Starts run.
//   3. Fixed steps   while a fixed step (0.02 s of game time) is due: every FixedUpdate, then
//                    the systems' fixed step (physics), whose contacts are handed to
//                    OnTriggerEnter / OnCollisionEnter after the step, never inside it.
//   4. Start         pending Starts of components enabled during the fixed steps.
//   5. Update        every Update, then the systems' update (tweens).
//   6. Routines      routines whose wait is over resume (next frame, game and real time, wait
//                    until, awaited routine); then delayed calls by method name (Invoke) fire.
//   7. Animation     the systems' animation pass (animators), then the after-animation hook.
//   8. LateUpdate    every LateUpdate, then the systems' late update (cameras).
//   9. Render        the systems' render pass.
//  10. EndOfFrame    routines waiting for the end of the frame resume.
//  11. Destruction   objects and components destroyed this frame go: OnDisable (if enabled and
//                    active), OnDestroy (if awoken), then they are freed; Refs to them test false.
//  12. Scene switch  a scene load that is ready and allowed to activate replaces the scene:
//                    the old scene's objects (not those kept with DontDestroyOnLoad) are
//                    destroyed as in step 11, then the new scene's objects get Awake and OnEnable;
//                    their Start runs in step 2 of the next frame.
//
// Routines stop when their object is deactivated or destroyed (not when only the component is
// disabled). Delayed calls by method name (Invoke) survive deactivation and die with their
// component. A component added or enabled during Update gets its Start and first Update on the
// next frame.
//
// Pause (Engine::SetPaused; each object's PauseMode, PauseMode.h): while the game is paused,
// the behaviours of pausable objects get no FixedUpdate, Update or LateUpdate (Awake, OnEnable,
// Start, OnDisable and OnDestroy still run), their routines and Invoke calls do not resume and
// their waits (game and real time) and delayed destroys keep the time they had left; the
// physics world does not step (so no contacts); their animators, directors, after-animation
// hooks and tweens hold; their UI handlers take no presses. Routines and tweens tied to no
// object hold too. Always objects run as usual. The time scale is not touched. A pause hold
// (Engine::AddPauseHold, a full-screen advert) pauses the same way until it is released.
//
// The app going to the background and coming back (the window losing and getting the focus)
// reaches every enabled behaviour of an active object as OnApplicationPause(true / false), at
// soon as the window reports it, between two frames.

namespace dv {

// Where in the frame an engine system is called (see the order above).
enum class FramePhase {
    EarlyUpdate,
    FixedStep,
    Update,
    Animation,
    AfterAnimation,
    LateUpdate,
    Render,
    EndOfFrame,
};

}  // namespace dv
