#pragma once
#include "engine/core/Component.h"

namespace engine {
class Widget;
}

namespace tolvane {

// The account panel of the main menu: signing in and out of the game services, their
// achievements and leaderboards screens.
class MenuAccount : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/menuAccountPanel";
    static constexpr const char* OBJECT_NAME = "MenuAccountPanel";

    engine::Widget* accountButtons = nullptr;
    engine::Widget* signInPanel = nullptr;

    static MenuAccount* Open(engine::World& world);

    void Start() override;
    void Update() override { Refresh(); }

    void LogIn();
    void LogOut();
    void ShowAchievements();
    // Sends the eight scores, then shows the leaderboards.
    void ShowLeaderboards();
    void LoadOldTolvane();
    void Close();

private:
    void Refresh();
};

} // namespace tolvane
