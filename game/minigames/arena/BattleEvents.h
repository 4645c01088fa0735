#pragma once
#include "game/minigames/arena/BattleResult.h"
#include "game/minigames/arena/MatchBoard.h"
#include "game/minigames/arena/MatchList.h"
#include "game/minigames/arena/TilePoint.h"

namespace tolvane {

// What a battle tells the scene that shows it: each call is one moment to animate or sound.
class BattleEvents {
public:
    virtual ~BattleEvents() = default;
    virtual void OnSelected(TilePoint, bool /*withSound*/) {}
    virtual void OnDeselected() {}
    // The gems now at a and b slide to their places; `back` for a swap that made no line.
    virtual void OnSwapped(TilePoint, TilePoint, bool /*back*/) {}
    // The listed gems burst (their former kinds are in the list).
    virtual void OnDestroyed(const MatchList&) {}
    // Every gem falls to its place; new ones start from the rows given.
    virtual void OnRefilled(const MatchBoard::RefillRows&) {}
    virtual void OnDragonAttack() {}
    virtual void OnMonsterHit(float /*damage*/, bool /*died*/) {}
    virtual void OnMonsterAttack() {}
    virtual void OnDragonHit(float /*damage*/, bool /*died*/) {}
    // The countdown to the monster's next attack changed (whole seconds).
    virtual void OnCountdown(int64_t /*seconds*/) {}
    // Once per battle.
    virtual void OnBattleEnd(BattleResult) {}
};

} // namespace tolvane
