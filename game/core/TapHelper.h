#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace tolvane {

// A first-use hint (a pointing hand). Gone at once when hints are switched off;
// Hide() counts a display and removes it when the player did the hinted thing.
class TapHelper : public engine::Component {
public:
    std::string helperName;
    int32_t howManyDisplaysBeforeDisabling = 3;

    void Start() override;
    void Hide();
};

} // namespace tolvane
