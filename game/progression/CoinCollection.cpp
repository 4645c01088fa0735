/*
 * Pays one coin into the wallet for whichever pickup comes first; collected_ then turns every
 * later contact or tap away.
 */
#include "game/progression/CoinCollection.h"

#include "game/core/Tags.h"
#include "game/economy/ResourcesMemory.h"
#include "game/progression/StatsMemory.h"

namespace tolvane {

bool CoinCollection::OnContact(std::string_view otherTag) {
    if (collected_ || (otherTag != Tags::DRAGON && otherTag != Tags::COLLECTABLE)) return false;
    collected_ = true;
    ResourcesMemory::AddResource(Resource::COINS, 1);
    // A FETCH coin that was tapped first never gets here, so it stays out of this statistic.
    if (type_ == CoinType::FETCH) StatsMemory::IncrementStat(Stat::FETCHER_COLLECTED_COINS, 1);
    return true;
}

bool CoinCollection::OnTap() {
    if (collected_) return false;
    collected_ = true;
    ResourcesMemory::AddResource(Resource::COINS, 1);
    return true;
}

} // namespace tolvane
