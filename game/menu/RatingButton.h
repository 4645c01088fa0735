#pragma once
#include "engine/core/Component.h"

namespace engine {
class Widget;
}

namespace tolvane {

// The main menu's rating button: shown only once the dragon is old enough and until the player rated.
class RatingButton : public engine::Component {
public:
    engine::Widget* button = nullptr;
    void Start() override { Refresh(); }
    void Refresh();
};

} // namespace tolvane
