/*
 * Keeps the score, difficulty and haul of one run. FixedUpdate lets the rules advance, passes a
 * new speed to the player's motion when the level changes and refreshes the label when the whole
 * score grows. Collect adds to the haul until OnDeath closes the run, records it, sends the
 * leaderboard values and opens the panel.
 */
#include "game/minigames/runner/RunnerScore.h"

#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Utils.h"
#include "game/minigames/runner/RunOutcome.h"
#include "game/minigames/runner/RunnerOverPanel.h"
#include "game/minigames/runner/RunnerPlayer.h"
#include "game/progression/StatsMemory.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/PlayGamesScript.h"

namespace tolvane {

void RunnerScore::Start() {
    ShowNumber(scoreText, 0);
    ShowNumber(coinsText, 0);
}

void RunnerScore::ShowNumber(engine::Label* label, int32_t value) {
    if (label) label->SetText(Utils::FormatNumber(value));
}

void RunnerScore::FixedUpdate() {
    if (isDead) return;
    // Remembered before Advance, which may raise the level; the speed is then set only on a
    // change.
    const int level = rules.difficultyLevel;
    const bool shown = rules.Advance(engine::Time::deltaTime());
    if (rules.difficultyLevel != level)
        if (auto* player = GetComponent<RunnerPlayer>()) player->motion.speed = rules.Speed();
    if (shown) ShowNumber(scoreText, rules.lastScore);
}

void RunnerScore::Collect(Resource resource) {
    if (isDead) return;
    if (resource == Resource::RUNNER_COIN) {
        ++coins;
        ShowNumber(coinsText, coins);
    }
    // Coins are counted here as well as in coins, so 3 coins and 2 other items make
    // GetResourcesCount return 5.
    ++collectedResources[resource];
}

int32_t RunnerScore::GetResourcesCount() const {
    int32_t n = 0;
    for (const auto& [r, count] : collectedResources) n += count;
    return n;
}

void RunnerScore::OnDeath() {
    if (isDead) return;
    isDead = true;
    // Read before Record, so the panel compares the score with the best from before this run.
    const int32_t lastBest = StatsMemory::GetStat(Stat::RUNNER_SCORE);
    const RunOutcome outcome = RunOutcome::Of(rules.score, rules.difficultyLevel, coins, collectedResources, lastBest);
    finalScore_ = outcome.finalScore;
    outcome.Record();
    // The stats for both leaderboards are read after Record, so they include whatever it stored.
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::RUNNER_DISTANCE),
                                           StatsMemory::GetStat(Stat::RUNNER_DISTANCE));
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::RUNNER_RUNS),
                                           StatsMemory::GetStat(Stat::RUNNER_OVERALL_RUNS));
    OpenRunOverPanel(outcome.finalScore, lastBest);
}

void RunnerScore::OpenRunOverPanel(int32_t finalScore, int32_t lastBestScore) {
    // One panel a run, whatever ends it.
    if (instRunOverPanel || world().Find(RUN_OVER_PANEL)) return;
    engine::GameObject* panel = world().Instantiate(runOverPanelPrefab);
    if (!panel) return;
    // The check above finds an open panel by this name, even one that instRunOverPanel does not
    // refer to.
    panel->SetName(RUN_OVER_PANEL);
    instRunOverPanel = panel->Weak();
    if (auto* over = panel->GetComponent<RunnerOverPanel>()) over->Setup(finalScore, lastBestScore, collectedResources);
}

} // namespace tolvane
