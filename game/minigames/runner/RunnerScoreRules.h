#pragma once
#include <cstdint>

namespace tolvane {

// The running score and the difficulty it climbs through: the score grows by the level each
// second, and each threshold passed (×1.375 each time) raises the level and the runner's speed.
class RunnerScoreRules {
public:
    static constexpr float SCORE_TO_NEXT_LEVEL = 1.375f;
    static constexpr int START_LEVEL = 3;
    static constexpr int MAX_DIFFICULTY_LEVEL = 25;

    float score = 0.0f;
    int32_t lastScore = 0;
    int difficultyLevel = START_LEVEL;
    int maxDifficultyLevel = MAX_DIFFICULTY_LEVEL;
    int32_t scoreToNextLevel = 10;

    // One frame of `dt` seconds; true when the whole score shown has changed.
    bool Advance(float dt);
    void LevelUp();
    // The runner's forward speed at the current level: the runner's own 7.5 until the first level-up.
    float Speed() const { return difficultyLevel <= START_LEVEL ? START_SPEED : SpeedAt(difficultyLevel); }
    static float SpeedAt(int level) { return static_cast<float>(level) * 0.75f + 5.0f; }
    static constexpr float START_SPEED = 7.5f;
};

} // namespace tolvane
