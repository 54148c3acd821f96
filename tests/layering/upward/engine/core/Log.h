#pragma once

// Core reaching up into ui: the check must refuse it.
#include "engine/ui/Signal.h"
