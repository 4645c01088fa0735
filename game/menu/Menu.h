#pragma once
#include "engine/core/Component.h"

namespace engine {
class Widget;
}

namespace tolvane::MainMenu {

// The main menu's controller: signs the player in, may ask for a rating, and opens the game,
// the settings, the account, the achievements and the shop.
class Menu : public engine::Component {
public:
    engine::Widget* ratingButton = nullptr;

    void Start() override;
    void Update() override;

    void ToGame();
    void ToAccount();
    void ToSettings();
    void ToAchievements();
    void OpenBlackMarket();
    void OpenRatingPanel();
    void ExitGame();
    // Debug runs only: wipes the store, as a fresh installation.
    void DeleteAllPrefs();
    // The device's back key.
    void OnBackKey() { ExitGame(); }
};

} // namespace tolvane::MainMenu
