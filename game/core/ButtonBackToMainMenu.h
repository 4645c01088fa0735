#pragma once
#include "engine/core/Component.h"

#include <string_view>

namespace tolvane {

// The back button of scenes opened from elsewhere: returns where the player came
// from (PREVIOUS_SCENE_NAME) or else to the main menu, without a fade.
class ButtonBackToMainMenu : public engine::Component {
public:
    static constexpr std::string_view MAIN_MENU = "MainMenu";
    void ToMainMenu();
};

} // namespace tolvane
