#pragma once
#include "game/pet/DragonParameters.h"
#include "game/core/DragonStadium.h"
#include "game/pet/MinMax.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The one dragon's persistent record: identity, stage, needs, evolution progress, sleep,
// home position and droppings. Every read has a default, so a fresh store is "no dragon".
// Setters write and flush at once unless marked otherwise.
class DragonMemory {
public:
    static constexpr float MAX_PARAM_VALUE = 100.0f;
    static constexpr float DEFAULT_PARAM_VALUE = 66.0f;
    // Centre coordinate of the home scene's walking area.
    static constexpr float HOME_CENTER = 505.0f;
    static constexpr glm::vec3 DRAGON_DEFAULT_POSITION{HOME_CENTER + 3.0f, 0.1f, HOME_CENTER + 21.0f};
    // Half the side of the home scene's walking area around the centre; a stored position
    // outside it (or with a height beyond it) is damage and reads as the default.
    static constexpr float HOME_HALF_SIZE = 300.0f;
    static bool IsHomePosition(const glm::vec3& p);

    static bool HasDragon();
    static DragonStadium getDragonStadium();
    // Stores the stage's code; a value outside the enumeration stores nothing.
    static void setDragonStadium(DragonStadium stage);

    static float getHunger();
    static float getHappiness();
    static float getHealth();
    static float getEnergy();
    // Reads 0..100: a stored value out of range is clamped, a non-finite one reads as 66.
    static float GetParam(DragonParameters param);
    // Stored as given, without clamping (the needs engine clamps before it calls them).
    static void SetHunger(float v);
    static void SetHappiness(float v);
    static void SetHealth(float v);
    static void SetEnergy(float v);
    static void SetDefaultDragonParams();
    // Care actions and mini-games change needs through these: the sum is clamped to 0..100.
    static void updateHunger(float d);
    static void updateHappiness(float d);
    static void updateHealth(float d);
    static void updateEnergy(float d);
    static void UpdateParam(DragonParameters param, float d);
    static float verifyParamValue(float v);

    // Reads 0..1000 the same way (a non-finite value reads as 0).
    static float getEvolutionProgress();
    static void setEvolutionProgress(float v);
    static void updateEvolutionProgress(float d);
    static bool IsEvolutionAtMax();
    static bool IsDragonEvolveable();

    static int32_t GetGeneration();
    // Does not flush.
    static void SetGeneration(int32_t n);
    static void UpdateGeneration();

    static bool isDragonSleeping();
    static void putDragonToSleep();
    static void wakeUpDragon();

    static std::string getDragonName();
    static void setDragonName(std::string_view name);
    static int64_t getBirthDate();
    static void setBirthDate(int64_t t);
    // Now minus the birth time, stopped at the 64-bit limits and never negative.
    static int64_t GetAgeMs(int64_t now);

    static glm::vec3 GetLastPosition();
    // Does not flush: the dragon's movement writes it often.
    static void SetLastPosition(const glm::vec3& p);

    // Droppings in the home scene (non-finite positions are dropped). Storing none removes the key; flushes.
    static std::vector<glm::vec3> GetPoopsPositions();
    static void SetPoopsPositions(std::span<const glm::vec3> positions);

    static MinMax GetStadiumMinMaxHeight(DragonStadium stage);
    static MinMax GetStadiumMinMaxWeight(DragonStadium stage);
    // Translation key of the current stage's name: "dragonTeen", "dragonAdult" or "dragonBaby".
    static std::string_view GetDragonStadiumTranslationKey();
    static std::string_view GetDragonStadiumTranslationKey(DragonStadium stage);
    // The current stage's name in the current language.
    static std::string GetDragonStadiumTranslation();
    // An age (now minus the birth time) as the information panel shows it.
    static std::string GetDragonAgeString(int64_t ageMs);
};

} // namespace tolvane
