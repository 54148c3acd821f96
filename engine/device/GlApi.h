#pragma once

namespace dv {

// Which kind of GL context a window got: the ES 3.0 the renderer's shaders are written for, or
// the desktop core profile where a driver offers no ES.
enum class GlApi { Es3, DesktopCore };

}  // namespace dv
