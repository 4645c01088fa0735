#pragma once
#include "engine/audio/SoundPlayer.h"
#include "engine/core/WeakRef.h"
#include "game/core/MiniGame.h"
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
    engine::SoundPlayer* audioSource = nullptr;
    std::string openSound;

    void Start() override;
    void OnDisable() override;

    void ToDragonRunner();
    void ToArenaMenu();
    // There is no fire-shooter game: the current scene stays.
    void ToFireBallMaster();
    void ToExplorer();
};

} // namespace tolvane
