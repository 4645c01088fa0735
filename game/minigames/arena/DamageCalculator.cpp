/*
 * Works out the health a blow takes: a gem table selects a sum over the move's gems scaled by
 * attack, and no table selects the bare attack-over-defence gap.
 */
#include "game/minigames/arena/DamageCalculator.h"

#include "game/care/ElementsHelper.h"

#include <algorithm>

namespace tolvane {

float DamageCalculator::getDamage(int32_t atk, int32_t opponentDef, Elements element, Elements opponentElement,
                                  const ElementTally* destroyedGemTypes) {
    return destroyedGemTypes ? countPlayerDamage(atk, opponentDef, element, opponentElement, *destroyedGemTypes)
                             : countNpcDamage(atk, opponentDef, element, opponentElement);
}

float DamageCalculator::countPlayerDamage(int32_t atk, int32_t opponentDef, Elements element, Elements opponentElement,
                                          const ElementTally& gems) {
    // The gap counts as at least 1, so the factor never drops below 1.05. Attack 20 against
    // defence 10 gives 1.5, and three gems of the dragon's own element then make 3 * 1.4 * 1.5 =
    // 6.3.
    const float m = DAMAGE_BASE_MIN + DAMAGE_FACTOR * std::max(DAMAGE_BASE_MIN, static_cast<float>(atk - opponentDef));
    float sum = 0.0f;
    for (size_t i = 0; i < gems.counts.size(); ++i) {
        if (gems.counts[i] == 0) continue;
        const auto gem = static_cast<Elements>(i);
        float v = static_cast<float>(gems.counts[i]);
        if (gem == element) v *= GEM_TYPE_DAMAGE;
        if (ElementsHelper::IsWeakness(gem, opponentElement)) v *= ENEMY_GEM_TYPE_WEAKNESS;
        sum += v;
    }
    return m * sum;
}

float DamageCalculator::countNpcDamage(int32_t atk, int32_t opponentDef, Elements element, Elements opponentElement) {
    float d = std::max(DAMAGE_BASE_MIN, static_cast<float>(atk - opponentDef));
    if (ElementsHelper::IsWeakness(element, opponentElement)) d *= PLAYER_GEM_TYPE_WEAKNESS;
    // The floor comes after the weakness factor: a gap of 2 grows to 3.5 and still lands as 5.
    return std::max(d, DAMAGE_NPC_MIN);
}

} // namespace tolvane
