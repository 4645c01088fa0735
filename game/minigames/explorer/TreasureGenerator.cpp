/*
 * Runs a chest from the dragon's touch to its contents. The touch opens it only when its guards
 * are beaten; opening marks it in TreasureMemory, then a delayed call draws the reward and
 * destroys the object. On a later visit Start finds the chest no longer full and removes it.
 */
#include "game/minigames/explorer/TreasureGenerator.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/FeedbackSound.h"
#include "game/economy/Granter.h"
#include "game/minigames/explorer/ExplorerEnemiesMemory.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/pet/DragonLookup.h"
#include "game/progression/Stat.h"
#include "game/progression/StatsMemory.h"

#include <algorithm>

namespace tolvane {

void TreasureGenerator::Start() {
    if (!TreasureMemory::IsFull(treasureId)) DestroyChest();
}

bool TreasureGenerator::GuardsAreDestroyed() const {
    // A chest without enemyIds counts as unguarded, since none_of is true for an empty list.
    return std::none_of(enemyIds.begin(), enemyIds.end(), [](int e) { return ExplorerEnemiesMemory::IsAlive(e); });
}

void TreasureGenerator::OnTriggerEnter(engine::Collider& other) {
    if (opened_ || !DragonLookup::DragonOf(other.gameObject())) return;
    if (GuardsAreDestroyed()) {
        OpenChest();
    } else if (FeedbackSound* s = FeedbackSound::Find(world())) {
        s->Play(lockedChestClip);
    }
}

void TreasureGenerator::OpenChest() {
    // Checked here as well as in the trigger, so a direct call cannot count the stat or schedule
    // the contents twice.
    if (opened_) return;
    opened_ = true;
    if (engine::Templates::Has(OPEN_EFFECT)) world().Instantiate(OPEN_EFFECT, &transform());
    if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play(openingChestEffectClip);
    StatsMemory::IncrementStat(Stat::EXPLORATOR_CHESTS, 1);
    // Opened for good at once, so a battle or a quit before the lid is up cannot open it twice.
    TreasureMemory::Open(treasureId);
    Invoke([this] { OpenTreasureContent(); }, CONTENT_DELAY);
}

int32_t TreasureGenerator::Draw(const TreasureResource& line, std::mt19937& rng) {
    if (line.max <= line.min) return line.min;
    // The distribution includes both ends, hence max - 1: min 1 and max 4 draw 1, 2 or 3. The
    // check above keeps its range from being reversed, which the standard library does not allow.
    return std::uniform_int_distribution<int32_t>(line.min, line.max - 1)(rng);
}

void TreasureGenerator::GenerateTreasure() {
    for (const TreasureResource& line : reward) {
        const int32_t quantity = Draw(line, rng_);
        // Lines naming the same resource add up: draws of 2 and 3 wood leave 5 here.
        treasure[line.resource] += quantity;
        ExplorerGameController::AddResource(line.resource, quantity);
        // Into the wallet now, as a picked-up resource is: the time-over video then truly doubles it.
        if (quantity > 0) Granter::grantResource(line.resource, quantity);
    }
}

void TreasureGenerator::OpenTreasureContent() {
    GenerateTreasure();
    DestroyChest();
}

void TreasureGenerator::DestroyChest() { world().Destroy(gameObject()); }

} // namespace tolvane
