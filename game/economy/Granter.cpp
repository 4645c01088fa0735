/*
 * Hands rewards to whatever keeps them. Coins and diamonds pass through grantResource, which saves
 * to the wallet before looking for a pop-up service; experience goes to a sink shared by all
 * callers, which must be set before the first experience grant.
 */
#include "game/economy/Granter.h"

#include "game/core/SceneServices.h"
#include "game/economy/ResourceNotifier.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

namespace {
// Not owned: the sink must outlive its registration, or be cleared by setting null.
ExperienceSink* g_experience = nullptr;
} // namespace

void Granter::SetExperienceSink(ExperienceSink* sink) { g_experience = sink; }

void Granter::grantResource(Resource resource, int32_t quantity) {
    // The reward is the player's even in a scene that has no pop-up to show it.
    ResourcesMemory::AddResource(resource, quantity);
    if (ResourceNotifier* service = SceneServices::Resources()) service->PushNotification(resource, quantity);
}

void Granter::grantCoins(int32_t coins) { grantResource(Resource::COINS, coins); }
void Granter::grantPremium(int32_t premiums) { grantResource(Resource::DIAMONDS, premiums); }
void Granter::grantDragonExp(int32_t exp) {
    if (g_experience) g_experience->AddDragonExp(exp);
}
void Granter::grantTrainerExp(int32_t exp) {
    if (g_experience) g_experience->AddTrainerExp(exp);
}

void Granter::grantReward(const TlReward& reward) {
    // Parts of 0 or less are skipped here, so 500 coins with 0 diamonds makes one grant and no "x
    // 0" pop-up.
    if (reward.coins >= 1) grantCoins(reward.coins);
    if (reward.premium >= 1) grantPremium(reward.premium);
    if (reward.dragonExp >= 1) grantDragonExp(reward.dragonExp);
    if (reward.trainerExp >= 1) grantTrainerExp(reward.trainerExp);
}

} // namespace tolvane
