#pragma once
// BattleDragon now lives in care/; this line keeps older include lines building.
#include "game/care/BattleDragon.h"
