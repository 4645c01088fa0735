#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/economy/Resource.h"
#include "game/minigames/runner/RunnerScoreRules.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
class Label;
}

namespace tolvane {

// The run's score, difficulty and haul beside the runner: counts up each fixed frame, speeds the
// runner up a level at a time, keeps what was collected and, at the end, records the run and opens
// the run-over panel.
class RunnerScore : public engine::Component {
public:
    static constexpr const char* RUN_OVER_PANEL = "RunnerOverPanel";

    RunnerScoreRules rules;
    std::map<Resource, int32_t> collectedResources;
    int32_t coins = 0;
    bool isDead = false;
    std::string runOverPanelPrefab;
    engine::WeakRef<engine::GameObject> instRunOverPanel;
    engine::Label* coinsText = nullptr;
    engine::Label* scoreText = nullptr;

    void Start() override;
    void FixedUpdate() override;

    void Collect(Resource resource);
    void OnDeath();
    int32_t GetResourcesCount() const;
    int GetDifficultyLevel() const { return rules.difficultyLevel; }
    int GetMaxDifficultyLevel() const { return rules.maxDifficultyLevel; }
    int32_t FinalScore() const { return finalScore_; }

private:
    void OpenRunOverPanel(int32_t finalScore, int32_t lastBestScore);
    void ShowNumber(engine::Label* label, int32_t value);
    int32_t finalScore_ = 0;
};

} // namespace tolvane
