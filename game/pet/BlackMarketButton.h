#pragma once
#include "engine/core/Component.h"

namespace engine {
class Widget;
}

namespace tolvane {

// The market's button exists only once there is a dragon to spend diamonds on.
class BlackMarketButton : public engine::Component {
public:
    engine::Widget* button = nullptr;

    void Start() override;
};

} // namespace tolvane
