#pragma once
#include "engine/core/Component.h"

#include <cstdint>

namespace tolvane {

// A debug card that adds or takes coins and diamonds, to walk the cave through its heaps.
class TreasureCaveDebugPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "cave/debugPanel";
    int32_t coinsToChange = 1000;
    int32_t diamondsToChange = 50;

    void Start() override;
    void AddCoins();
    void RemoveCoins();
    void AddDiamonds();
    void RemoveDiamonds();
    void Close();
};

} // namespace tolvane
