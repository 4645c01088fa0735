#pragma once
#include "game/care/Elements.h"
#include "game/minigames/arena/ArenaMode.h"
#include "game/minigames/arena/ElementTally.h"
#include "game/minigames/arena/Enemies.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// The arena's keys in the store: the ladder's progress, the battle about to be fought (its mode,
// monster, and for an exploration battle the monster's kind and id) and the lifetime counters.
// Writes wait for the store's next flush (pause, quit, or the end of a battle).
class ArenaMemory {
public:
    static constexpr int32_t FIRST_STAGE = 1;
    static constexpr std::string_view ARENA_STAGE_NUMBER = "arena-tl2-stage-nr";
    // Followed by the monster number: "arena-tl2-enemy-defeated-nr0" + "12".
    static constexpr std::string_view ARENA_ENEMY_NUMBER = "arena-tl2-enemy-defeated-nr0";
    static constexpr std::string_view ARENA_LAST_DEFEATED_ENEMY = "arena-tl2-last-defeated-enemy-nr0";
    static constexpr std::string_view ARENA_CURRENT_BATTELING_EXPLORER_ENEMY_ID =
        "arena-current-batteling-explorer-enemy-id";
    static constexpr std::string_view ARENA_CURRENT_BATTELING_ENEMY_NR = "arena-current-batteling-enemy-nr";
    static constexpr std::string_view ARENA_CURRENT_MODE = "arena-current-mode";
    static constexpr std::string_view ARENA_CURRENT_ENEMY_TYPE = "arena-current-enemy-type";
    static constexpr std::string_view ARENA_CURRENT_ENEMY_ID = "arena-current-enemy-id";
    static constexpr std::string_view COLLECTED_JEWELS = "counters-tl2-arena-collected-jewels";
    static constexpr std::string_view COLLECTED_JEWELS_FIRE = "counters-tl2-arena-collected-fire";
    static constexpr std::string_view COLLECTED_JEWELS_ICE = "counters-tl2-arena-collected-ice";
    static constexpr std::string_view COLLECTED_JEWELS_AIR = "counters-tl2-arena-collected-air";
    static constexpr std::string_view COLLECTED_JEWELS_THUNDER = "counters-tl2-arena-collected-thunder";
    static constexpr std::string_view COLLECTED_JEWELS_POISON = "counters-tl2-arena-collected-poison";
    static constexpr std::string_view COLLECTED_JEWELS_WATER = "counters-tl2-arena-collected-water";
    static constexpr std::string_view BATTLES_WON = "counters-tl2-arena-battles-won";
    static constexpr std::string_view BATTLES_LOST = "counters-tl2-arena-battles-lost";
    static constexpr float WON_HAPPINESS = 6.0f;
    static constexpr float LOST_HAPPINESS = 2.0f;

    static int32_t GetStage();
    static void SetStage(int32_t stageNr);

    // The progress marker: monsters 0..marker are open. Never negative.
    static int32_t GetLastDefeatedEnemyNr();
    static void SetLastDefeatedEnemyNr(int32_t enemyNr);
    // Raises the marker to enemyNr when it is lower.
    static void DefeatEnemy(int32_t enemyNr);

    static bool IsDefeated(int32_t enemyNr);
    static void Defeat(int32_t enemyNr);
    static void Restore(int32_t enemyNr);

    // The monster of the battle about to be fought, always a number of the ladder.
    static int32_t GetCurrentEnemy();
    static void SetCurrentEnemy(int32_t enemyNr);
    // A missing or unknown name reads as ARENA.
    static ArenaMode GetCurrentMode();
    static void SetCurrentMode(ArenaMode mode);
    // A missing or unknown name reads as SKELETON.
    static Enemies GetCurrentEnemyType();
    static void SetCurrentEnemyType(Enemies enemyType);
    static std::string GetCurrentEnemyId();
    static void SetCurrentEnemyId(std::string_view enemyId);
    // What a monster of the exploration writes before it starts a battle.
    static void SetExplorerBattleConfig(std::string_view enemyId, Enemies enemyType, int32_t enemyNr);
    static void ResetExplorerSettings();

    static int32_t GetCollectedJewels();
    static void UpdateCollectedJewels(int32_t n);
    // FIRE, ICE, AIR, THUNDER and POISON have counters of their own; every other element reads water's.
    static int32_t GetCollectedJewelType(Elements elementType);
    static int32_t GetCollectedJewelType(std::string_view key);
    static void UpdateCollectedJewelType(std::string_view key, int32_t n);
    // Adds a battle's gems per element; EARTH and NONE are not counted.
    static void UpdateCollectedJewelTypes(const ElementTally& tally);

    static int32_t GetBattlesWon();
    static int32_t GetBattlesLost();
    // The counter, its statistic and the dragon's joy.
    static void UpdateBattleWon();
    static void UpdateBattleLost();
    static void UpdateDragonHappiness(bool isSuccessful);

    static void Reset();
};

} // namespace tolvane
