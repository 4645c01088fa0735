/*
 * Turns time into points, at a rate equal to the difficulty level, and raises that level at
 * growing score thresholds.
 */
#include "game/minigames/runner/RunnerScoreRules.h"

namespace tolvane {

void RunnerScoreRules::LevelUp() {
    if (difficultyLevel >= maxDifficultyLevel) return;
    scoreToNextLevel = static_cast<int32_t>(static_cast<float>(scoreToNextLevel) * SCORE_TO_NEXT_LEVEL);
    difficultyLevel += 1;
}

bool RunnerScoreRules::Advance(float dt) {
    // Checked before adding, so a new level already sets this frame's rate: at level 3, 0.02
    // seconds add 0.06.
    if (score >= static_cast<float>(scoreToNextLevel)) LevelUp();
    if (dt > 0.0f) score += dt * static_cast<float>(difficultyLevel);
    const auto whole = static_cast<int32_t>(score);
    if (whole <= lastScore) return false;
    lastScore = whole;
    return true;
}

} // namespace tolvane
