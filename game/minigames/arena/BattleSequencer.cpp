/*
 * Runs a battle as a timed sequence without drawing anything. Tap and Flick start a swap; Update
 * then moves game time forward and runs whichever of three timers is due: the board's step, the
 * dragon's attack or the monster's attack. A move that bursts gems leads from the board's steps
 * through ReadyGameTurn to the dragon's blow, while the monster strikes by the wall clock. Start
 * must come first, and a finished battle ignores Update and touches until the next Start.
 */
#include "game/minigames/arena/BattleSequencer.h"

#include "game/minigames/arena/DamageCalculator.h"

#include <algorithm>
#include <cstdlib>

namespace tolvane {

namespace {
// Stands in when nobody listens.
BattleEvents silent;
} // namespace

BattleSequencer::BattleSequencer(uint32_t seed, BattleEvents* events) : board_(seed), events_(events) {}

BattleEvents& BattleSequencer::Events() { return events_ ? *events_ : silent; }

void BattleSequencer::Start(const Dragon& dragon, const Enemy& enemy, int64_t now) {
    now_ = now;
    dragon_ = dragon;
    monster_ = Monster{};
    monster_.atk = enemy.atk;
    monster_.def = enemy.def;
    monster_.element = enemy.element;
    monster_.maxHealth = monster_.health = std::max(static_cast<float>(enemy.health), MONSTER_MIN_HEALTH);
    monster_.timeToAtkInMilis = std::max(enemy.atkDelayInMilis, MIN_ATK_DELAY);
    collectedJewels_ = 0;
    collectedJewelTypes_.Clear();
    destroyedGems_ = 0;
    destroyedGemTypes_.Clear();
    state_ = GameState::STARTED;
    // Needs the monster's health and delay from above: RefreshCountdown skips a dead monster and
    // counts from the delay.
    RestartMonsterClock();
    isDoing_ = false;
    userHasTouchedBoard_ = false;
    hasSelection_ = false;
    step_ = Step::NONE;
    dragonStage_ = monsterStage_ = 0;
    monsterKilled_ = dragonKilled_ = false;
    board_.Start();
}

void BattleSequencer::RestartMonsterClock() {
    monster_.lastAtkTimestamp = now_;
    RefreshCountdown();
}

void BattleSequencer::RefreshCountdown() {
    if (!monster_.IsAlive()) return;
    // Whole seconds, cut down and never below 0: a last attack at 10000 with a delay of 5000 gives
    // 2 at 12500. The event goes out only when this number changes.
    const int64_t seconds = std::max<int64_t>(0, (monster_.lastAtkTimestamp + monster_.timeToAtkInMilis - now_) / 1000);
    if (seconds == countdown_) return;
    countdown_ = seconds;
    Events().OnCountdown(seconds);
}

void BattleSequencer::Tap(TilePoint p) {
    if (state_ != GameState::STARTED || isDoing_ || !MatchBoard::Inside(p)) return;
    if (!userHasTouchedBoard_) {
        // The monster's clock starts with the player's first touch.
        RestartMonsterClock();
        userHasTouchedBoard_ = true;
    }
    if (!hasSelection_) {
        hasSelection_ = true;
        selection_ = p;
        Events().OnSelected(p, true);
        return;
    }
    // Only direct neighbours swap. A diagonal gem is at distance 2 and the selected gem itself at
    // 0, so tapping those just ends the selection.
    if (std::abs(selection_.x - p.x) + std::abs(selection_.y - p.y) == 1) {
        isDoing_ = true;
        swapA_ = selection_;
        swapB_ = p;
        board_.Swap(swapA_, swapB_);
        Events().OnSwapped(swapA_, swapB_, false);
        step_ = Step::CHECK_SWAP;
        stepAt_ = time_ + SWAP_CHECK_DELAY;
    }
    // Whatever was tapped, the selection ends: a second tap never selects a new gem.
    hasSelection_ = false;
    Events().OnDeselected();
}

// Turns a flick into a selection and a tap on the neighbour, so it shares Tap's swap; one aimed
// off the board is dropped before anything is selected. Rows count downwards, so UP lowers y.
void BattleSequencer::Flick(TilePoint p, Direction direction) {
    if (state_ != GameState::STARTED || !MatchBoard::Inside(p)) return;
    TilePoint target = p;
    switch (direction) {
    case Direction::UP: --target.y; break;
    case Direction::DOWN: ++target.y; break;
    case Direction::LEFT: --target.x; break;
    case Direction::RIGHT: ++target.x; break;
    }
    if (!MatchBoard::Inside(target)) return;
    hasSelection_ = true;
    selection_ = p;
    Events().OnSelected(p, false);
    Tap(target);
}

void BattleSequencer::Update(double gameSeconds, int64_t now) {
    now_ = now;
    if (IsFinished()) return;
    // The monster's clock is the wall clock: it runs on through a pause, but only once the board was touched.
    if (userHasTouchedBoard_ && dragon_.IsAlive()) {
        RefreshCountdown();
        if (monster_.timeToAtkInMilis + monster_.lastAtkTimestamp < now_ && monster_.IsAlive() &&
            !monster_.isInAtkMode) {
            // Keeps a second attack from starting until this one's last stage has run.
            monster_.isInAtkMode = true;
            Events().OnMonsterAttack();
            monsterStage_ = 1;
            monsterAt_ = time_ + (MONSTER_ATTACK_DELAY - 0.6);
        }
    }
    const double target = time_ + std::max(0.0, gameSeconds);
    // A long frame is played out step by step. With time_ at 1 and 2 more seconds, a step due at
    // 1.5 runs with time_ at 1.5, and what it schedules, counted from there, can still run before
    // 3.
    while (!IsFinished()) {
        // The earliest step due by the target runs first; on a tie the board goes before the attacks.
        double next = target;
        int which = 0;
        const auto consider = [&](bool active, double at, int id) {
            if (active && at <= target && (which == 0 || at < next)) next = at, which = id;
        };
        consider(step_ != Step::NONE, stepAt_, 1);
        consider(dragonStage_ != 0, dragonAt_, 2);
        consider(monsterStage_ != 0, monsterAt_, 3);
        if (which == 0) break;
        time_ = std::max(time_, next);
        if (which == 1)
            RunBoardStep();
        else if (which == 2)
            RunDragonAttack();
        else
            RunMonsterAttack();
    }
    if (!IsFinished()) time_ = std::max(time_, target);
}

void BattleSequencer::RunBoardStep() {
    const Step step = step_;
    // Cleared first, so that a branch that sets no follow-up leaves the board idle.
    step_ = Step::NONE;
    switch (step) {
    // A swap with no line is undone by swapping the same cells again; one with a line goes through
    // destroy, refill and check, and repeats until no line is left.
    case Step::CHECK_SWAP:
    case Step::CHECK_CASCADE: {
        const MatchList stack = board_.FindMatch();
        if (stack.empty()) {
            if (step == Step::CHECK_SWAP) {
                board_.Swap(swapA_, swapB_);
                Events().OnSwapped(swapA_, swapB_, true);
            }
            ReadyGameTurn();
            return;
        }
        board_.Destroy(stack, destroyedGems_, &destroyedGemTypes_, &collectedJewelTypes_);
        Events().OnDestroyed(stack);
        step_ = Step::REFILL;
        stepAt_ = time_ + REFILL_DELAY;
        return;
    }
    case Step::REFILL: {
        MatchBoard::RefillRows rows;
        board_.DropAndRefill(rows);
        Events().OnRefilled(rows);
        step_ = Step::CHECK_CASCADE;
        stepAt_ = time_ + CASCADE_CHECK_DELAY;
        return;
    }
    case Step::UNLOCK: isDoing_ = false; return;
    case Step::NONE: return;
    }
}

void BattleSequencer::ReadyGameTurn() {
    // A player's move ends with the dragon's attack, which needs at least one gem.
    if (isDoing_ && destroyedGems_ > 0 && dragonStage_ == 0) {
        attackGems_ = destroyedGems_;
        // The gem kinds are copied at the start of the attack, so gems burst before the blow lands
        // do not change its damage.
        attackTypes_ = destroyedGemTypes_;
        Events().OnDragonAttack();
        dragonStage_ = 1;
        dragonAt_ = time_ + DRAGON_ATTACK_DELAY;
    }
    step_ = Step::UNLOCK;
    stepAt_ = time_ + UNLOCK_DELAY;
}

void BattleSequencer::RunDragonAttack() {
    if (dragonStage_ == 1) {
        // A monster already beaten takes no more blows and does not die twice.
        if (monster_.IsAlive()) {
            const float damage = DamageCalculator::getDamage(dragon_.atk, monster_.def, dragon_.element,
                                                             monster_.element, &attackTypes_);
            monster_.health -= damage;
            monsterKilled_ = !monster_.IsAlive();
            Events().OnMonsterHit(damage, monsterKilled_);
        }
        collectedJewels_ += destroyedGems_;
        destroyedGems_ = 0;
        destroyedGemTypes_.Clear();
        // The win waits for this second stage, so a killed monster ends the battle only 3 attack
        // delays after the blow.
        dragonStage_ = 2;
        dragonAt_ = time_ + 3.0 * DRAGON_ATTACK_DELAY;
        return;
    }
    dragonStage_ = 0;
    if (monsterKilled_) End(BattleResult::WON);
}

void BattleSequencer::RunMonsterAttack() {
    if (monsterStage_ == 1) {
        if (dragon_.IsAlive()) {
            const float damage =
                DamageCalculator::getDamage(monster_.atk, dragon_.def, monster_.element, dragon_.element, nullptr);
            dragon_.health -= damage;
            dragonKilled_ = !dragon_.IsAlive();
            Events().OnDragonHit(damage, dragonKilled_);
        }
        monsterStage_ = 2;
        monsterAt_ = time_ + (MONSTER_ATTACK_DELAY - 0.1);
        return;
    }
    monsterStage_ = 0;
    // The clock restarts when the attack is over, so its own length is not taken from the next
    // wait.
    monster_.lastAtkTimestamp = now_;
    monster_.isInAtkMode = false;
    RefreshCountdown();
    if (dragonKilled_) End(BattleResult::LOST);
}

// The state by itself only blocks touches. Update still runs, so the caller must pass no game
// seconds to hold the board and the attacks.
bool BattleSequencer::Pause() {
    if (state_ != GameState::STARTED) return false;
    state_ = GameState::PAUSED;
    return true;
}

bool BattleSequencer::Resume() {
    if (state_ != GameState::PAUSED) return false;
    state_ = GameState::STARTED;
    return true;
}

// Ends the battle without OnBattleEnd. The pending steps are cleared, and isInAtkMode stays set so
// that no attack can start.
void BattleSequencer::GiveUp() {
    state_ = GameState::FINISHED;
    step_ = Step::NONE;
    dragonStage_ = monsterStage_ = 0;
    monster_.isInAtkMode = true;
}

void BattleSequencer::End(BattleResult result) {
    if (IsFinished()) return;
    state_ = GameState::FINISHED;
    Events().OnBattleEnd(result);
}

} // namespace tolvane
