/*
 * Defines the one shared Instance, which starts out referring to no menu.
 */
#include "game/profile/MainMenuHost.h"

namespace QX {

dv::Ref<MainMenuHost> MainMenuHost::Instance;

}  // namespace QX
