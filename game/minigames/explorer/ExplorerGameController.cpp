/*
 * Runs one exploration as a set of states over a wall-clock energy clock. Awake wipes the stored
 * state unless the dragon comes back from a battle, then Start opens a new exploration or
 * continues the old one. A repeating tick calls UpdateTimer, which paints the energy and ends the
 * exploration once it falls below zero. MakeSystemPause and ResumeGame change the clock and the
 * engine's time scale together, and neither of them leads out of FINISHED.
 */
#include "game/minigames/explorer/ExplorerGameController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/Tags.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/explorer/ExplanationHelper.h"
#include "game/minigames/explorer/ExplorerEnemiesMemory.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/minigames/fetch/ElementGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tolvane {

// Static, so the haul survives this component being destroyed with its scene on the way to the
// arena.
std::map<Resource, int32_t> ExplorerGameController::collectedResources;

void ExplorerGameController::AddResource(Resource resource, int32_t quantity) {
    int32_t& held = collectedResources[resource];
    // Summed in 64 bits so it cannot overflow before the clamp: 2147483000 held plus 1000 stops at
    // 2147483647. A negative quantity takes away, but not below 0.
    const int64_t sum = int64_t(held) + quantity;
    held = int32_t(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

ExplorerGameController* ExplorerGameController::Find(engine::World& world) {
    engine::GameObject* o = world.FindWithTag(Tags::GAME_CONTROLLER);
    return o ? o->GetComponent<ExplorerGameController>() : nullptr;
}

void ExplorerGameController::Awake() {
    clock.gameTime = GAME_TIME;
    // A fresh exploration forgets the last one; coming back from a battle keeps everything.
    if (ExplorerMemory::LoadState() == ExplorerState::REGULAR) {
        // Done in Awake because the monster spots read their flags 0.3 seconds after their own
        // Start; a later reset could leave beaten monsters missing from a fresh exploration.
        ExplorerEnemiesMemory::Reset();
        TreasureMemory::Reset();
        ExplorerMemory::Reset();
        collectedResources.clear();
    }
}

void ExplorerGameController::Start() {
    if (ExplorerMemory::LoadState() == ExplorerState::ARENA)
        ContinueExploration();
    else
        StartNewExploration();
    UpdateLife();
}

void ExplorerGameController::StartNewExploration() {
    currentGameState = GameState::READY_TO_START;
    currentSoundSpace = SoundSpace::OUTDOOR;
    ExplorerMemory::ResetHealth();
    dragonHealth = ExplorerMemory::MAX_HEALTH;
    if (!startExplorerPanel.empty() && !world().Find(START_PANEL))
        if (engine::GameObject* panel = world().Instantiate(startExplorerPanel))
            panel->SetName(std::string(START_PANEL));
    // The world stands still behind the start panel; a quick Start before then is not undone.
    Invoke(
        [this] {
            if (currentGameState == GameState::READY_TO_START) MakeSystemPause();
        },
        SYSTEM_PAUSE_DELAY);
}

void ExplorerGameController::StartExplorer() {
    // PAUSED is let through, since the start panel's own pause has usually set it by the time the
    // player starts.
    if (currentGameState == GameState::STARTED || currentGameState == GameState::FINISHED) return;
    ResumeGame();
    const int64_t now = GameClock::GetTime();
    // Stamped ahead by one delay, and Update adds the delay again: with 5000 the first background
    // sound comes after 10 seconds.
    lastBackgroundSoundTimestamp = now + backgroundSoundDelay;
    clock.Start(now);
    ExplorerMemory::SaveStartTime(now);
    StartTicking(FIRST_TICK);
    UpdateTimer();
    GenerateElements();
    ShowTutorial();
}

void ExplorerGameController::ContinueExploration() {
    const BattleResult result = ExplorerMemory::LoadBattleResult();
    dragonHealth = ExplorerMemory::GetHealth();
    currentSoundSpace = SoundSpace::OUTDOOR;
    const int64_t now = GameClock::GetTime();
    const bool lost = result == BattleResult::LOST;
    // The monster just beaten stays down for the rest of the exploration.
    if (!lost) ExplorerEnemiesMemory::Kill(ArenaMemory::GetCurrentEnemyId());
    clock.Start(
        ExplorationClock::StartAfterBattle(ExplorerMemory::GetStartTime(), ExplorerMemory::GetPauseTime(), now, lost));
    // The start worked out after the battle replaces the stored one, so that a return from a
    // further battle counts from it and not from the original start.
    ExplorerMemory::SaveStartTime(clock.startGameTimestamp);
    currentGameState = GameState::STARTED;
    engine::Time::setTimeScale(1.0f);
    lastBackgroundSoundTimestamp = now + backgroundSoundDelay;
    if (lost) {
        // The lost battle ends the exploration a moment after coming back.
        Invoke([this] { UpdateTimer(); }, SYSTEM_PAUSE_DELAY);
    } else {
        // The ticking begins on this branch alone; after a lost battle the single delayed call
        // above does the work.
        UpdateTimer();
        StartTicking(TICK);
    }
    GenerateElements();
}

void ExplorerGameController::StartTicking(float first) {
    // Drops a running tick first, because two of them would count the explored seconds twice.
    CancelInvoke("tick");
    InvokeRepeating(
        "tick", [this] { UpdateTimer(); }, first, TICK);
    ticking_ = true;
}

double ExplorerGameController::UpdateEnergyProgress() { return clock.Energy(GameClock::GetTime()); }

void ExplorerGameController::UpdateTimer() {
    if (currentGameState == GameState::FINISHED) return;
    const double energy = UpdateEnergyProgress();
    // The display stops at 0 while the raw value decides the end, so an energy of exactly 0 still
    // counts as running. An energy of 50 fills half the bar.
    const double shown = std::max(energy, 0.0);
    if (energyBar) energyBar->value = float(shown / 100.0);
    if (progressCounter) progressCounter->SetText(ExplorationClock::EnergyText(shown));
    if (energy < 0.0) {
        MakeGameOver();
        return;
    }
    // Adds one second per call, so the explored total follows the number of calls and not the
    // clock.
    ExplorerMemory::UpdateDurationStat();
}

void ExplorerGameController::UpdateLife() {
    dragonHealth = ExplorerMemory::GetHealth();
    if (lifeBar) lifeBar->value = dragonHealth / ExplorerMemory::MAX_HEALTH;
}

void ExplorerGameController::MakeGameOver() {
    if (currentGameState == GameState::FINISHED) return;
    MakeSystemPause();
    // Written after the pause, which has just set PAUSED; from here on the state stays put and the
    // world stands still behind the panel.
    currentGameState = GameState::FINISHED;
    CancelInvoke("tick");
    ticking_ = false;
    OpenTimeOverPanel();
}

void ExplorerGameController::OpenTimeOverPanel() {
    // Panels are found by the name given to them here, which keeps a second copy from opening.
    if (timeOverPanel.empty() || world().Find(TIME_OVER_PANEL)) return;
    if (engine::GameObject* panel = world().Instantiate(timeOverPanel)) panel->SetName(std::string(TIME_OVER_PANEL));
}

void ExplorerGameController::MakeSystemPause() {
    clock.Pause(GameClock::GetTime());
    if (currentGameState != GameState::FINISHED) currentGameState = GameState::PAUSED;
    engine::Time::setTimeScale(0.0f);
}

void ExplorerGameController::ResumeGame() {
    if (currentGameState == GameState::FINISHED) return;
    engine::Time::setTimeScale(1.0f);
    // Read before the state is overwritten: the clock is resumed only out of a real pause, not
    // when the exploration is started straight from READY_TO_START.
    const bool wasPaused = currentGameState == GameState::PAUSED;
    currentGameState = GameState::STARTED;
    if (wasPaused) clock.Resume(GameClock::GetTime());
}

void ExplorerGameController::PauseGame() {
    // Leaving the app while the start panel or the tutorial holds the game paused must not put the
    // pause panel on top.
    if (currentGameState != GameState::STARTED) return;
    OpenPausePanel();
    MakeSystemPause();
}

void ExplorerGameController::OpenPausePanel() {
    if (pausePanel.empty() || world().Find(PAUSE_PANEL)) return;
    if (engine::GameObject* panel = world().Instantiate(pausePanel)) panel->SetName(std::string(PAUSE_PANEL));
}

void ExplorerGameController::GenerateElements() {
    for (ElementGenerator* g : generators)
        if (g) g->Generate();
}

void ExplorerGameController::ShowTutorial() {
    if (tutorial.empty() || world().Find(TUTORIAL)) return;
    engine::GameObject* made = world().Instantiate(tutorial);
    if (!made) return;
    made->SetName(std::string(TUTORIAL));
    if (auto* helper = made->GetComponent<ExplanationHelper>()) {
        // The tutorial holds the minute while it explains, and finishing it lets the minute run
        // on.
        helper->onStartAction = Guard([this] { MakeSystemPause(); });
        helper->onFinishAction = Guard([this] { ResumeGame(); });
    }
}

void ExplorerGameController::Update() {
    if (currentGameState != GameState::STARTED) return;
    const int64_t now = GameClock::GetTime();
    if (now <= lastBackgroundSoundTimestamp + backgroundSoundDelay) return;
    const auto& clips = currentSoundSpace == SoundSpace::CAVE ? backgroundCaveClips : backgroundOutdoorClips;
    // Stamped even when there is no clip to play, so an empty list is looked at again after the
    // delay and not on each frame.
    lastBackgroundSoundTimestamp = now;
    if (clips.empty()) return;
    static std::mt19937 rng{std::random_device{}()};
    const std::string& clip = clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(rng)];
    if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play(clip, 0.5f);
    // The clip's length is added so that the silence between sounds stays the same: a clip of 3.5
    // seconds gives 10000 + 3500 = 13500 ms from start to start.
    backgroundSoundDelay = delayBetweenBackgroundSound + int64_t(FeedbackSound::ClipLength(clip) * 1000.0f);
}

void ExplorerGameController::OnApplicationPause(bool paused) {
    // Coming back does not resume by itself; the pause panel waits for the player.
    if (paused) PauseGame();
}

} // namespace tolvane
