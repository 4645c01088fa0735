#pragma once
#include "game/care/Elements.h"
#include "game/minigames/arena/ElementTally.h"

#include <cstdint>

namespace tolvane {

// How hard a blow lands: the dragon's grows with the gems of its move, their elements and its
// attack; the monster's with its attack over the dragon's defence. Single precision throughout.
class DamageCalculator {
public:
    static constexpr float DAMAGE_FACTOR = 0.05f;
    static constexpr float DAMAGE_BASE_MIN = 1.0f;
    static constexpr float DAMAGE_NPC_MIN = 5.0f;
    static constexpr float DAMAGE_MIN = 3.0f;
    static constexpr float GEM_TYPE_DAMAGE = 1.4f;
    static constexpr float ENEMY_GEM_TYPE_WEAKNESS = 2.5f;
    static constexpr float PLAYER_GEM_TYPE_WEAKNESS = 1.75f;

    // With a gem table the dragon hits the monster; without one the monster hits the dragon.
    static float getDamage(int32_t atk, int32_t opponentDef, Elements element, Elements opponentElement,
                           const ElementTally* destroyedGemTypes);
    static float countPlayerDamage(int32_t atk, int32_t opponentDef, Elements element, Elements opponentElement,
                                   const ElementTally& destroyedGemTypes);
    static float countNpcDamage(int32_t atk, int32_t opponentDef, Elements element, Elements opponentElement);
};

} // namespace tolvane
