#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

#include <string>

namespace engine {
class Widget;
}

namespace tolvane {

// The question mark shown where a dragon without an element (an imported one) would show its
// element: a tap opens the element chooser, and the choice runs the preview's action.
class UnknownDragonElementPreview : public engine::Component {
public:
    std::string selectElementPanel = "hatchery/chooseElementDialog";
    engine::Widget* widget = nullptr;
    AdditionalAction additionalAction;

    void Show(bool show);
    // The tap: one chooser at a time.
    void OpenChooser();
};

} // namespace tolvane
