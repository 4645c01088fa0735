#pragma once
#include "game/building/BuildableItemConfig.h"
#include "game/building/IBuiltItem.h"

#include <cstdint>
#include <string>

namespace tolvane {

// A structure that makes units of a resource over real time, collected by the player.
class IProductionItem : public IBuiltItem {
public:
    virtual void Collect() = 0;
    virtual int32_t GetMaxProduction() = 0;
    virtual int32_t GetProducedCollectables() = 0;
    virtual void SetProducedCollectables(int32_t quantity) = 0;
    virtual int64_t GetLastCollectTime() = 0;
    virtual void ResetCollectTime() = 0;
    virtual void SetLastCollectTime(int64_t time) = 0;
    virtual void SetItemConfig(const BuildableItemConfig& config) = 0;
    virtual void SetReadyToCollectIndicator(const std::string& indicator) = 0;
};

} // namespace tolvane
