/*
 * Produces units of a resource over time and hands them out on collection. The stored origin and
 * count are the whole state, so time spent away is credited at the next update. A one-second timer
 * feeds both values to ProductionClock and stores a changed count, while a marker shows that
 * something can be collected. The slot id must be set before any of this, since it selects the
 * stored keys.
 */
#include "game/building/ProductionItem.h"

#include "engine/core/World.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/building/ProductionClock.h"
#include "game/care/CareSound.h"
#include "game/core/GameClock.h"
#include "game/core/TLMemory.h"
#include "game/economy/Granter.h"

#include <algorithm>

namespace tolvane {

namespace {
const std::string& Key(std::string_view prefix, BuildableItemIds slot) { return ItemsToBuildManager::Key(prefix, slot); }
} // namespace

// A name that does not parse leaves the current id in place.
void ProductionItem::SetItemId(const std::string& itemId) {
    if (auto id = ParseBuildableItemId(itemId)) itemId_ = *id;
}

void ProductionItem::Start() {
    // A structure finished while the game was away (or killed before its start was stored) starts
    // producing from now instead of never.
    if (ItemsToBuildManager::IsBuilt(itemId_) &&
        !TLMemory::hasKey(Key(ItemsToBuildManager::ITEM_LAST_COLLECT_TIME, itemId_)))
        ResetCollectTime();
    Reset();
}

// The marker is attached to the structure's parent, not to the structure, so it has to be removed
// explicitly.
void ProductionItem::OnDestroy() { HideIndicator(); }

// The id comes first because the reads and writes after it use its keys. Moving the origin back by
// the stored units keeps them while progress on the next one restarts at zero.
void ProductionItem::Initialize(const std::string& itemId) {
    SetItemId(itemId);
    SetLastCollectTime(ProductionClock::OriginKeeping(GameClock::GetTime(), GetProducedCollectables(),
                                                      itemConfig_.productionTimeBase));
}

void ProductionItem::Reset() {
    CancelInvoke(UPDATE);
    InvokeRepeating(
        UPDATE, [this] { UpdateProduction(); }, 1.0f, 1.0f);
    if (GetProducedCollectables() > 0) ShowIndicator();
}

void ProductionItem::UpdateProduction() {
    const int32_t n = GetProducedCollectables();
    const int32_t next = ProductionClock::CountAt(GameClock::GetTime(), GetLastCollectTime(), n,
                                                  itemConfig_.productionTimeBase, GetMaxProduction());
    if (n == 0 && next >= 1) ShowIndicator();
    // Compares with the raw stored value, not the clamped n. An unchanged count is not written
    // every second, yet an out-of-range one is corrected: 9 stored with room for 3 becomes 3.
    if (next != TLMemory::getInt(Key(ItemsToBuildManager::ITEM_PRODUCED_COLLECTABLES, itemId_), 0))
        SetProducedCollectables(next);
}

// The origin must move along with the count. With base 1000, origin 10000 and 2 units taken at
// 12400, the origin becomes 12000 and 400 ms of progress remain; left at 10000, it would yield the
// same 2 units again.
void ProductionItem::Collect() {
    const int32_t n = GetProducedCollectables();
    if (n <= 0) return;
    const int32_t max = GetMaxProduction();
    SetLastCollectTime(ProductionClock::OriginAfterCollect(GameClock::GetTime(), GetLastCollectTime(), n,
                                                           itemConfig_.productionTimeBase, max));
    HideIndicator();
    Granter::grantResource(resource, n);
    SetProducedCollectables(0);
    // Must follow the zeroing of the count, or Reset would bring the marker straight back.
    Reset();
}

void ProductionItem::CollectByTap() {
    // Read before Collect, which sets the count to zero.
    const bool any = GetProducedCollectables() > 0;
    Collect();
    if (any && !onCollectSound.empty()) CareSound::Play(onCollectSound);
}

// Capacity is one more than the level, so level 1 holds 2 units.
int32_t ProductionItem::GetMaxProduction() {
    return ProductionClock::Capacity(ItemsToBuildManager::GetItemLevel(itemId_));
}

int32_t ProductionItem::GetProducedCollectables() {
    const int32_t stored = TLMemory::getInt(Key(ItemsToBuildManager::ITEM_PRODUCED_COLLECTABLES, itemId_), 0);
    return std::clamp(stored, 0, GetMaxProduction());
}

void ProductionItem::SetProducedCollectables(int32_t quantity) {
    TLMemory::setInt(Key(ItemsToBuildManager::ITEM_PRODUCED_COLLECTABLES, itemId_), quantity);
}

// A missing origin reads as the current time, which means no progress at any moment; Start stores
// one for a built slot to avoid that.
int64_t ProductionItem::GetLastCollectTime() {
    return TLMemory::getLong(Key(ItemsToBuildManager::ITEM_LAST_COLLECT_TIME, itemId_), GameClock::GetTime());
}

void ProductionItem::ResetCollectTime() { SetLastCollectTime(GameClock::GetTime()); }

void ProductionItem::SetLastCollectTime(int64_t time) {
    TLMemory::setLong(Key(ItemsToBuildManager::ITEM_LAST_COLLECT_TIME, itemId_), time);
}

void ProductionItem::ShowIndicator() {
    // Allows one marker at a time; an empty template name means the structure has none.
    if (collectionIndicator_ || readyToCollectIndicator_.empty()) return;
    engine::Transform* parent = transform().parent();
    engine::GameObject* marker = world().Instantiate(readyToCollectIndicator_, parent);
    if (!marker) return;
    marker->transform().SetPosition(transform().position() + transform().up() + glm::vec3(0.0f, collectionItemY, 0.0f));
    collectionIndicator_ = marker->Weak();
}

void ProductionItem::HideIndicator() {
    if (engine::GameObject* marker = collectionIndicator_.get()) world().Destroy(marker);
    collectionIndicator_.reset();
}

} // namespace tolvane
