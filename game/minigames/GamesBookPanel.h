#pragma once
#include "engine/audio/SoundPlayer.h"
#include "engine/core/WeakRef.h"
#include "game/minigames/MiniGame.h"
#include "game/pet/GameplayBasePanel.h"

#include <string>
#include <vector>

namespace tolvane {

// The book of games as a panel: one row per mini-game, built when it opens.
class GamesBookPanel : public GameplayBasePanel {
public:
    std::vector<MiniGame> miniGames;
    std::string listItem; // row template with a MiniGameItem
    engine::WeakRef<engine::GameObject> listContent;
    // The list on the interface the rows are drawn into (optional).
    engine::Widget* listWidget = nullptr;
    engine::SoundPlayer* audioSource = nullptr;
    std::string openSound;

    void Start() override;
    void OnDisable() override;

    void ToDragonRunner();
    void ToArenaMenu();
    // There is no fire-shooter game: the current scene stays.
    void ToFireBallMaster();
    void ToExplorer();

    // The panel as the home scene's book button opens it (named "BookOfGamesPanel"):
    // registers its template and its rows' template.
    static void RegisterTemplates();
    static constexpr const char* ROW_TEMPLATE = "BookOfGamesRow";
};

} // namespace tolvane
