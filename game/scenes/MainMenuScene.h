#pragma once

namespace tolvane {

// The start scene: the title, the play button and the menu's round buttons, with the panels
// the menu opens (settings, account, rating, messages and questions) as templates.
class MainMenuScene {
public:
    static void Register();
};

} // namespace tolvane
