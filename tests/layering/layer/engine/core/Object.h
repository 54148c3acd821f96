#pragma once

// The engine reaching into the game.
#include "game/gameplay/PlayerController.h"
