#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

#include <string>

namespace tolvane {

// Asks before doing something that cannot be undone; the question is the MessagePanel on the same object.
class ConfirmActionPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/confirmActionPanel";
    static constexpr const char* OBJECT_NAME = "ConfirmActionPanel";

    AdditionalAction actionToBeConfirmed;
    std::string feedbackClip = "click";

    // Opens the question; `action` runs only if the player confirms.
    static ConfirmActionPanel* Ask(engine::World& world, std::string question, AdditionalAction action);

    void OnConfirmAction();
    void OnCancel();

private:
    bool done_ = false;
};

} // namespace tolvane
