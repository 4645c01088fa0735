/*
 * Keeps the wallet in the key-value store, one integer per resource, with no copy in memory, so
 * every read sees the latest write. Changes read the amount through GetResource, compute the new
 * one and flush. Pay does not check funds: call CanAfford first, because a shortfall just empties
 * the amount.
 */
#include "game/economy/ResourcesMemory.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/SaturatingMath.h"

#include <algorithm>

namespace tolvane {

using engine::Prefs;

// Changing a name in kResourceNames would leave amounts saved under the old key unread.
std::string ResourcesMemory::Key(Resource resource) {
    return std::string(RESOURCE_MEM) + std::string(ResourceName(resource));
}

int32_t ResourcesMemory::GetResource(Resource resource) {
    // Nothing the game does leaves an amount below 0: a negative one is a damaged store.
    return std::max(0, Prefs().GetInt(Key(resource), DEFAULT_RESOURCE_AMOUNT));
}

void ResourcesMemory::AddResource(Resource resource, int32_t quantity) {
    Prefs().SetInt(Key(resource), SaturatingAdd(GetResource(resource), quantity));
    Prefs().Flush();
}

void ResourcesMemory::AddResources(std::span<const ResourceRequirement> resources) {
    for (const ResourceRequirement& r : resources) AddResource(r.resource, r.quantity);
}

void ResourcesMemory::AddResources(const std::map<Resource, int32_t>& resources) {
    for (const auto& [resource, quantity] : resources)
        Prefs().SetInt(Key(resource), SaturatingAdd(GetResource(resource), quantity));
    // One flush covers the whole map, whereas the span overload flushes after each entry.
    Prefs().Flush();
}

void ResourcesMemory::SubtractResource(Resource resource, int32_t quantity) {
    // Worked out in 64 bits so that no pair of 32-bit values overflows. Having 30 and taking 50
    // gives -20, stored as 0.
    const int64_t left = int64_t(GetResource(resource)) - int64_t(quantity);
    Prefs().SetInt(Key(resource), ClampToInt32(std::max<int64_t>(0, left)));
    Prefs().Flush();
}

void ResourcesMemory::SetResource(Resource resource, int32_t quantity) {
    // Stored as given; a negative amount reads back as 0.
    Prefs().SetInt(Key(resource), quantity);
    Prefs().Flush();
}

bool ResourcesMemory::CanAfford(Resource resource, int32_t quantity) {
    return int64_t(GetResource(resource)) - int64_t(quantity) >= 0;
}
bool ResourcesMemory::CanAfford(const ResourceRequirement& requirement) {
    return CanAfford(requirement.resource, requirement.quantity);
}
// An empty list counts as affordable. Each entry is compared with the whole amount on its own, not
// with what earlier entries leave.
bool ResourcesMemory::CanAfford(std::span<const ResourceRequirement> requirements) {
    return std::all_of(requirements.begin(), requirements.end(),
                       [](const ResourceRequirement& r) { return CanAfford(r); });
}

void ResourcesMemory::Pay(Resource resource, int32_t quantity) { SubtractResource(resource, quantity); }
void ResourcesMemory::Pay(const ResourceRequirement& requirement) { Pay(requirement.resource, requirement.quantity); }
void ResourcesMemory::Pay(std::span<const ResourceRequirement> requirements) {
    for (const ResourceRequirement& r : requirements) Pay(r);
}

// Does not flush; Reset does so once after deleting every key. A deleted resource reads as the
// default amount again.
void ResourcesMemory::Destroy(Resource resource) { Prefs().DeleteKey(Key(resource)); }

void ResourcesMemory::Reset() {
    for (Resource r : AllResources()) Destroy(r);
    Prefs().Flush();
}

} // namespace tolvane
