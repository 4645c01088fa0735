#pragma once
#include "engine/core/Component.h"
#include "game/core/SoundSpace.h"
#include "game/economy/Resource.h"
#include "game/minigames/arena/GameState.h"
#include "game/minigames/explorer/ExplorationClock.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class FillBar;
class Label;
} // namespace engine

namespace tolvane {

class ElementGenerator;

// The exploration (on the object tagged "GameController"): one minute of energy on the wall clock,
// paused while a panel or the tutorial is open and across a battle; the haul of what was picked up;
// the start panel first and the time-over panel at the end.
class ExplorerGameController : public engine::Component {
public:
    static constexpr float SYSTEM_PAUSE_DELAY = 1.1f;
    static constexpr float TICK = 1.0f;
    static constexpr float FIRST_TICK = 0.1f;
    static constexpr std::string_view PAUSE_PANEL = "PausePanel";
    static constexpr std::string_view TUTORIAL = "ExplorerTutorial";
    static constexpr std::string_view TIME_OVER_PANEL = "TimeOverPanel";
    static constexpr std::string_view START_PANEL = "ExplorationStartPanel";

    // Scene content.
    int64_t GAME_TIME = ExplorationClock::GAME_TIME;
    engine::FillBar* energyBar = nullptr;
    engine::FillBar* lifeBar = nullptr;
    engine::Label* progressCounter = nullptr;
    std::string timeOverPanel, pausePanel, tutorial, startExplorerPanel;
    std::vector<std::string> backgroundOutdoorClips, backgroundCaveClips;
    std::vector<ElementGenerator*> generators;

    int64_t backgroundSoundDelay = 5000;
    int64_t delayBetweenBackgroundSound = 10000;
    int64_t lastBackgroundSoundTimestamp = 0;
    float dragonHealth = 100.0f;
    GameState currentGameState = GameState::READY_TO_START;
    SoundSpace currentSoundSpace = SoundSpace::OUTDOOR;
    ExplorationClock clock;

    // The haul of the exploration under way; it outlives the trips to the arena.
    static std::map<Resource, int32_t> collectedResources;
    static void AddResource(Resource resource, int32_t quantity);
    static const std::map<Resource, int32_t>& GetCollectedResources() { return collectedResources; }

    // The stamina point is spent: the minute starts.
    void StartExplorer();
    void StartNewExploration();
    void ContinueExploration();
    void UpdateTimer();
    double UpdateEnergyProgress();
    void UpdateLife();
    void MakeGameOver();
    void OpenTimeOverPanel();
    // The back key or the app leaving: the pause panel, while the minute runs.
    void PauseGame();
    void MakeSystemPause();
    void ResumeGame();
    void OpenPausePanel();
    bool IsStarted() const { return currentGameState == GameState::STARTED; }
    bool IsPaused() const { return currentGameState == GameState::PAUSED; }
    bool IsOver() const { return currentGameState == GameState::FINISHED; }
    void EnterSoundSpace(SoundSpace space) { currentSoundSpace = space; }
    void ResetSoundSpace() { currentSoundSpace = SoundSpace::OUTDOOR; }
    void GenerateElements();
    void ShowTutorial();

    static ExplorerGameController* Find(engine::World& world);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartTicking(float first);
    bool ticking_ = false;
};

} // namespace tolvane
