#pragma once
#include "engine/ui/Panel.h"
#include "game/services/GameServicesScreen.h"

#include <functional>

namespace engine {
class Button;
class VerticalLayout;
} // namespace engine

namespace tolvane {

class LocalGameServices;

// The local services' own screens: every achievement with the progress the
// services hold, or the best score of every leaderboard (one, or all).
class GameServicesScreenView : public engine::Panel {
public:
    GameServicesScreenView(const LocalGameServices& services, GameServicesScreen screen, const std::string& detail,
                           std::function<void()> onClose);

    const engine::VerticalLayout& rows() const { return *rows_; }
    engine::Button& closeButton() { return *closeButton_; }

private:
    void AddRow(const std::string& title, const std::string& value, bool done);
    engine::VerticalLayout* rows_ = nullptr;
    engine::Button* closeButton_ = nullptr;
};

} // namespace tolvane
