#pragma once
#include "engine/core/Component.h"

namespace engine {
class Widget;
}

namespace tolvane {

// The account panel of the main menu: signing in and out of the game services, their
// achievements, leaderboards and saved-games screens, and bringing back a first-edition dragon.
class MenuAccount : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/menuAccountPanel";
    static constexpr const char* OBJECT_NAME = "MenuAccountPanel";
    // The first edition's slot, and this game's own (read, never applied).
    static constexpr const char* SAVE_NAME_OLD_TOLVANE_DATA = "Snapshot-0";
    static constexpr const char* SAVE_NAME_TL2_DATA = "Snapshot-1";

    engine::Widget* accountButtons = nullptr;
    engine::Widget* signInPanel = nullptr;
    // The card fits what it shows: the buttons when signed in, the short sign-in offer otherwise.
    engine::Widget* card = nullptr;

    static MenuAccount* Open(engine::World& world);

    void Start() override;
    void Update() override { Refresh(); }

    void LogIn();
    void LogOut();
    void ShowAchievements();
    // Sends the eight scores, then shows the leaderboards.
    void ShowLeaderboards();
    // Saving and loading are not in the game yet: both only say so.
    void OnSaveGameButton();
    void OnLoadGameButton();
    void ShowSavedGames();
    void LoadData();
    // Opens the first-edition restore panel.
    void LoadOldTolvane();
    // The restore button: warns first when a dragon would be replaced.
    void RestoreOldDragon();
    void Close();

private:
    void Refresh();
    float signedInHeight_ = 0.0f;
};

} // namespace tolvane
