#pragma once
#include "engine/core/Component.h"
#include "game/pet/BlackMarket.h"

#include <string>

namespace tolvane {

// Opens the diamonds market from a scene's button, behind the tap guard; one at a time.
class BlackMarketOpener : public engine::Component {
public:
    std::string blackMarket = BlackMarket::TEMPLATE;

    void OpenBlackMarket();
};

} // namespace tolvane
