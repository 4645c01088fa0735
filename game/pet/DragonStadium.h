#pragma once
// DragonStadium now lives in core/; this line keeps older include lines building.
#include "game/core/DragonStadium.h"
