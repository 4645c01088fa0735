#pragma once
#include "game/care/Elements.h"
#include "game/minigames/arena/BattleEvents.h"
#include "game/minigames/arena/Direction.h"
#include "game/minigames/arena/ElementTally.h"
#include "game/minigames/arena/Enemy.h"
#include "game/minigames/arena/GameState.h"
#include "game/minigames/arena/MatchBoard.h"

#include <cstdint>

namespace tolvane {

// One battle as rules and a timeline, without a window: the player's moves on the board in game
// time (swap, check, bursts, refill, cascades, the turn's end and the unlock), the dragon's
// attack after the last check of a move, the monster's attack on the wall clock, and the end of
// the battle, which happens once. The scene feeds it taps, flicks, game time and the wall clock,
// and shows what it reports through BattleEvents.
class BattleSequencer {
public:
    static constexpr double SWAP_CHECK_DELAY = 0.5;
    static constexpr double REFILL_DELAY = 0.5;
    static constexpr double CASCADE_CHECK_DELAY = 0.5;
    static constexpr double UNLOCK_DELAY = 0.5;
    static constexpr double DRAGON_ATTACK_DELAY = 0.5;
    static constexpr double MONSTER_ATTACK_DELAY = 0.7;
    static constexpr float DRAGON_MAX_HEALTH = 100.0f;
    static constexpr float MONSTER_MIN_HEALTH = 5.0f;
    static constexpr int64_t MIN_ATK_DELAY = 5000;

    // The dragon's side of the fight.
    struct Dragon {
        float health = DRAGON_MAX_HEALTH;
        int32_t atk = 5;
        int32_t def = 5;
        Elements element = Elements::NONE;
        bool IsAlive() const { return health > 0.0f; }
    };
    // The monster's side: its stats and its clock.
    struct Monster {
        float maxHealth = MONSTER_MIN_HEALTH;
        float health = MONSTER_MIN_HEALTH;
        int32_t atk = 10;
        int32_t def = 10;
        Elements element = Elements::POISON;
        int64_t timeToAtkInMilis = 10000;
        int64_t lastAtkTimestamp = 0;
        bool isInAtkMode = false;
        bool IsAlive() const { return health > 0.0f; }
    };

    explicit BattleSequencer(uint32_t seed, BattleEvents* events = nullptr);

    // Sets both sides up and starts the board at wall time `now`: a start board without lines,
    // the monster's clock restarted, STARTED.
    void Start(const Dragon& dragon, const Enemy& monster, int64_t now);
    // A tap on the gem at p; a flick of the gem at p. Ignored unless the battle is running.
    void Tap(TilePoint p);
    void Flick(TilePoint p, Direction direction);
    // Advances game time by gameSeconds (0 while paused) with the wall clock at `now`.
    void Update(double gameSeconds, int64_t now);

    // The pause panel: only a running battle pauses; a finished one stays finished.
    bool Pause();
    bool Resume();
    // Leaves the battle without a result: it is over and the monster's clock stops.
    void GiveUp();

    GameState State() const { return state_; }
    bool IsFinished() const { return state_ == GameState::FINISHED; }
    bool IsDoing() const { return isDoing_; }
    bool HasTouchedBoard() const { return userHasTouchedBoard_; }
    bool HasSelection() const { return hasSelection_; }
    TilePoint Selection() const { return selection_; }
    const MatchBoard& Board() const { return board_; }
    MatchBoard& Board() { return board_; }
    const Dragon& DragonSide() const { return dragon_; }
    const Monster& MonsterSide() const { return monster_; }
    int32_t CollectedJewels() const { return collectedJewels_; }
    const ElementTally& CollectedJewelTypes() const { return collectedJewelTypes_; }
    int32_t DestroyedGems() const { return destroyedGems_; }
    // Whole seconds to the monster's next attack as last refreshed.
    int64_t Countdown() const { return countdown_; }
    double GameTime() const { return time_; }
    void SetEvents(BattleEvents* events) { events_ = events; }

private:
    enum class Step { NONE, CHECK_SWAP, REFILL, CHECK_CASCADE, UNLOCK };
    void RestartMonsterClock();
    void RefreshCountdown();
    void ReadyGameTurn();
    void RunBoardStep();
    void RunDragonAttack();
    void RunMonsterAttack();
    void End(BattleResult result);
    BattleEvents& Events();

    MatchBoard board_;
    BattleEvents* events_;
    Dragon dragon_;
    Monster monster_;
    GameState state_ = GameState::READY_TO_START;
    double time_ = 0.0;
    int64_t now_ = 0;
    int64_t countdown_ = 0;

    bool isDoing_ = false;
    bool userHasTouchedBoard_ = false;
    bool hasSelection_ = false;
    TilePoint selection_;
    TilePoint swapA_, swapB_;
    Step step_ = Step::NONE;
    double stepAt_ = 0.0;

    int32_t destroyedGems_ = 0;
    ElementTally destroyedGemTypes_;
    int32_t collectedJewels_ = 0;
    ElementTally collectedJewelTypes_;

    // The dragon's attack after a move: 1 = the blow lands, 2 = the end check.
    int32_t dragonStage_ = 0;
    double dragonAt_ = 0.0;
    int32_t attackGems_ = 0;
    ElementTally attackTypes_;
    bool monsterKilled_ = false;

    // The monster's attack: 1 = the blow lands, 2 = the clock restarts.
    int32_t monsterStage_ = 0;
    double monsterAt_ = 0.0;
    bool dragonKilled_ = false;
};

} // namespace tolvane
