#pragma once

// A module folder missing from the ranks.
#include "engine/core/Object.h"
