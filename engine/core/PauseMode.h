#pragma once

namespace dv {

// How a game object takes a paused game (Engine::SetPaused). Pausable objects hold: no hooks,
// routines, delayed calls, tweens, animators or particles of theirs run, and their waits do not
// count. Always objects run on (the pause menu). Inherit does as the parent does; a root that
// inherits is Pausable.
enum class PauseMode { Inherit, Pausable, Always };

}  // namespace dv
