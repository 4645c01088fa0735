#pragma once
// TlReward now lives in economy/; this line keeps older include lines building.
#include "game/economy/TlReward.h"
