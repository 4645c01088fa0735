#pragma once
#include "game/economy/Resource.h"
#include "game/economy/ResourceRequirement.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

// The wallet: one stored integer per resource. Every write except Destroy is
// flushed at once so a purchase or a reward is never lost to a crash. Sums are
// taken in 64 bits and pinned to the 32-bit range.
class ResourcesMemory {
public:
    static constexpr std::string_view RESOURCE_MEM = "Resource-XXX-mem-";
    static constexpr int32_t DEFAULT_RESOURCE_AMOUNT = 0;

    static int32_t GetResource(Resource resource);
    static void AddResource(Resource resource, int32_t quantity);
    static void AddResources(std::span<const ResourceRequirement> resources);
    static void AddResources(const std::map<Resource, int32_t>& resources);
    // Never leaves an amount below 0.
    static void SubtractResource(Resource resource, int32_t quantity);
    static void SetResource(Resource resource, int32_t quantity);

    static bool CanAfford(Resource resource, int32_t quantity);
    static bool CanAfford(const ResourceRequirement& requirement);
    static bool CanAfford(std::span<const ResourceRequirement> requirements);

    // Paying never fails: callers test CanAfford first; paying more than owned leaves 0.
    static void Pay(Resource resource, int32_t quantity);
    static void Pay(const ResourceRequirement& requirement);
    static void Pay(std::span<const ResourceRequirement> requirements);

    static void Destroy(Resource resource);
    static void Reset();

    static std::string Key(Resource resource);
};

} // namespace tolvane
