#pragma once

// Two modules of one rank: neither may include the other.
#include "engine/render/Mesh.h"
