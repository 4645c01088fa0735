#pragma once
#include "game/minigames/arena/BattleResult.h"
#include "game/minigames/explorer/ExplorerState.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace tolvane {

// The exploration's stored state.
class ExplorerMemory {
public:
    static constexpr std::string_view STATE = "explorer-mem-state";
    static constexpr std::string_view BATTLE_RESULT = "explorer-mem-battle-result";
    static constexpr std::string_view HEALTH = "explorer-mem-health";
    static constexpr std::string_view TIMESTAMP_DURATION = "explorer-mem-timestamp-all-games-duration";
    static constexpr std::string_view TIMESTAMP_START = "explorer-mem-timestamp-start";
    static constexpr std::string_view TIMESTAMP_PAUSE = "explorer-mem-timestamp-pause";
    static constexpr std::string_view POSITION = "explorer-mem-position";
    static constexpr float MAX_HEALTH = 100.0f;
    static constexpr glm::vec3 DRAGON_START_POSITION{-5.5f, 26.0f, -9.9f};

    // Seconds explored in all explorations (never negative).
    static void SaveDuration(int32_t seconds);
    static int32_t GetDurationInSeconds();
    // One more second explored: the stored total, the minutes statistic and the dragon's cheer.
    static void UpdateDurationStat();
    static void UpdateDragonHappiness(int32_t durationInMinutes);
    static void SaveStartTime(int64_t timestamp);
    static int64_t GetStartTime();
    static void SavePauseTime(int64_t timestamp);
    static int64_t GetPauseTime();
    // Where the dragon was when a battle began (the start position when none is stored).
    static void SaveLastPosition(const glm::vec3& position);
    static glm::vec3 GetLastPosition();
    static void ResetHealth();
    // Adds and keeps 0..100.
    static void UpdateHealth(float change);
    // Forgets the exploration under way (times, position, state, battle result, health).
    static void Reset();
    // The same, and the total time explored.
    static void ResetWithStats();

    static void SaveState(ExplorerState state);
    // A missing or unknown name reads as REGULAR.
    static ExplorerState LoadState();
    // How the last battle of the exploration ended; a missing or unknown name reads as WON.
    static void SaveBattleResult(BattleResult result);
    static BattleResult LoadBattleResult();
    // The dragon's health through an exploration's battles, 0..100 (100 when absent or damaged).
    static float GetHealth();
    static void SetHealth(float health);
};

} // namespace tolvane
