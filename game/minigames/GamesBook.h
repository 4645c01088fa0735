#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace tolvane {

// The book of games with fixed buttons (the "GamesBook" scene).
class GamesBook : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> list;

    void ToMainGame();
    void ToDragonRunner();
    void ToArenaMenu();
    // There is no fire-shooter game: the current scene stays.
    void ToFireBallMaster();
    void ToExplorer();
    void ToTreasureCave();
    void ClearList();
};

} // namespace tolvane
