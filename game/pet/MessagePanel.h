#pragma once
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Label;
class Panel;
}

namespace tolvane {

// A card with a message and an OK button (also the question of a ConfirmActionPanel on the same object).
class MessagePanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/messagePanel";
    static constexpr const char* OBJECT_NAME = "MessagePanel";

    std::string title;
    std::string message;

    // Opens a message panel with this text (replacing an open one's text).
    static MessagePanel* Show(engine::World& world, std::string message, std::string title = {});
    // The message a feature that is not in the game yet shows.
    static MessagePanel* ShowComingSoon(engine::World& world);

    void Start() override;
    void HandleOkButton();

    engine::Label* messageLabel() const { return label_; }

private:
    engine::Label* label_ = nullptr;
};

} // namespace tolvane
