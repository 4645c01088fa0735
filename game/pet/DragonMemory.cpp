/*
 * Keeps the dragon's saved state as separate TLMemory entries and turns them into the values the
 * home uses: stage, care parameters, evolution, generation, sleep, name, age and positions.
 * Nothing is cached here, so each getter reads the store again. Most plain setters write what they
 * are given, and limits are applied on reading or in the update methods. The stage also selects
 * the size ranges and the translated stage name.
 */
#include "game/pet/DragonMemory.h"

#include "game/core/MemKeys.h"
#include "game/core/TLMemory.h"
#include "game/core/Utils.h"
#include "game/pet/DragonParams.h"

#include "engine/core/Saturating.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {

namespace {

// An empty key stands for a parameter outside the four cases: GetParam then answers with the
// default and UpdateParam writes nothing.
std::string_view ParamKey(DragonParameters param) {
    switch (param) {
    case DragonParameters::HAPPINESS: return MemKeys::DRAGON_PARAM_HAPPINESS;
    case DragonParameters::HUNGER: return MemKeys::DRAGON_PARAM_HUNGER;
    case DragonParameters::ENERGY: return MemKeys::DRAGON_PARAM_ENERGY;
    case DragonParameters::HEALTH: return MemKeys::DRAGON_PARAM_HEALTH;
    }
    return {};
}

} // namespace

// An egg does not count as a dragon yet.
bool DragonMemory::HasDragon() {
    const DragonStadium stage = getDragonStadium();
    return stage != DragonStadium::NO_DRAGON && stage != DragonStadium::EGG;
}

// A save without a stage reads as NO_DRAGON, because that stage's code is the fallback.
DragonStadium DragonMemory::getDragonStadium() {
    return DragonStadiumFromCode(
        TLMemory::getInt(MemKeys::DRAGON_STADIUM, *DragonStadiumToCode(DragonStadium::NO_DRAGON)));
}

void DragonMemory::setDragonStadium(DragonStadium stage) {
    // A stage that has no code is not written, so the stored one stays.
    if (const auto code = DragonStadiumToCode(stage)) TLMemory::setInt(MemKeys::DRAGON_STADIUM, *code);
}

float DragonMemory::GetParam(DragonParameters param) {
    const std::string_view key = ParamKey(param);
    return key.empty() ? DEFAULT_PARAM_VALUE : TLMemory::getFloatIn(key, 0.0f, MAX_PARAM_VALUE, DEFAULT_PARAM_VALUE);
}
float DragonMemory::getHunger() { return GetParam(DragonParameters::HUNGER); }
float DragonMemory::getHappiness() { return GetParam(DragonParameters::HAPPINESS); }
float DragonMemory::getHealth() { return GetParam(DragonParameters::HEALTH); }
float DragonMemory::getEnergy() { return GetParam(DragonParameters::ENERGY); }

// These four store the value unchanged, without verifyParamValue; UpdateParam is the way to apply
// a change that must stay within the limits.
void DragonMemory::SetHunger(float v) { TLMemory::setFloat(MemKeys::DRAGON_PARAM_HUNGER, v); }
void DragonMemory::SetHappiness(float v) { TLMemory::setFloat(MemKeys::DRAGON_PARAM_HAPPINESS, v); }
void DragonMemory::SetHealth(float v) { TLMemory::setFloat(MemKeys::DRAGON_PARAM_HEALTH, v); }
void DragonMemory::SetEnergy(float v) { TLMemory::setFloat(MemKeys::DRAGON_PARAM_ENERGY, v); }

void DragonMemory::SetDefaultDragonParams() {
    SetHappiness(DEFAULT_PARAM_VALUE);
    SetHunger(DEFAULT_PARAM_VALUE);
    SetHealth(DEFAULT_PARAM_VALUE);
    SetEnergy(DEFAULT_PARAM_VALUE);
}

// Reads, adds and limits before writing, so d may be negative and a change larger than the room
// left ends exactly at 0 or MAX_PARAM_VALUE.
void DragonMemory::UpdateParam(DragonParameters param, float d) {
    const std::string_view key = ParamKey(param);
    if (key.empty()) return;
    TLMemory::setFloat(key, verifyParamValue(GetParam(param) + d));
}
void DragonMemory::updateHunger(float d) { UpdateParam(DragonParameters::HUNGER, d); }
void DragonMemory::updateHappiness(float d) { UpdateParam(DragonParameters::HAPPINESS, d); }
void DragonMemory::updateHealth(float d) { UpdateParam(DragonParameters::HEALTH, d); }
void DragonMemory::updateEnergy(float d) { UpdateParam(DragonParameters::ENERGY, d); }

// NaN fails the first comparison and would slip through a plain test for v <= 0, hence the negated
// second one.
float DragonMemory::verifyParamValue(float v) {
    if (v > MAX_PARAM_VALUE) return MAX_PARAM_VALUE;
    if (!(v > 0.0f)) return 0.0f; // also NaN
    return v;
}

float DragonMemory::getEvolutionProgress() {
    return TLMemory::getFloatIn(MemKeys::DRAGON_EVOLUTION_PROGRESS, 0.0f, DragonParams::MAX_EVOLUTION_PARAM, 0.0f);
}
// Not limited here, nor in updateEvolutionProgress; the range 0 to MAX_EVOLUTION_PARAM is handed
// over when the value is read.
void DragonMemory::setEvolutionProgress(float v) { TLMemory::setFloat(MemKeys::DRAGON_EVOLUTION_PROGRESS, v); }
// Adds to the progress as it reads, so a damaged stored value never sticks.
void DragonMemory::updateEvolutionProgress(float d) { setEvolutionProgress(getEvolutionProgress() + d); }
bool DragonMemory::IsEvolutionAtMax() { return getEvolutionProgress() >= DragonParams::MAX_EVOLUTION_PARAM; }
// Only baby and teen have a next stage to grow into; progress plays no part in this answer, so ask
// IsEvolutionAtMax for that.
bool DragonMemory::IsDragonEvolveable() {
    const DragonStadium stage = getDragonStadium();
    return stage == DragonStadium::BABY || stage == DragonStadium::TEEN;
}

// A save without a generation counts as the first.
int32_t DragonMemory::GetGeneration() { return TLMemory::getInt(MemKeys::DRAGON_GENERATION, 1); }
void DragonMemory::SetGeneration(int32_t n) { TLMemory::setIntNoFlush(MemKeys::DRAGON_GENERATION, n); }
void DragonMemory::UpdateGeneration() {
    const int32_t n = GetGeneration();
    // Stops at the largest value, since adding one there would overflow a signed integer, which is
    // undefined.
    if (n < std::numeric_limits<int32_t>::max()) TLMemory::setInt(MemKeys::DRAGON_GENERATION, n + 1);
}

bool DragonMemory::isDragonSleeping() { return TLMemory::getBool(MemKeys::IS_DRAGON_SLEEPING); }
void DragonMemory::putDragonToSleep() { TLMemory::setBool(MemKeys::IS_DRAGON_SLEEPING, true); }
void DragonMemory::wakeUpDragon() { TLMemory::setBool(MemKeys::IS_DRAGON_SLEEPING, false); }

std::string DragonMemory::getDragonName() { return TLMemory::getString(MemKeys::DRAGON_NAME); }
void DragonMemory::setDragonName(std::string_view name) { TLMemory::setString(MemKeys::DRAGON_NAME, name); }
int64_t DragonMemory::getBirthDate() { return TLMemory::getLong(MemKeys::DRAGON_BIRTH_DATE, 0); }
// A birth date ahead of the clock gives age 0 instead of a negative one: now 5000 and birth 7000
// make -2000, raised to 0. With no birth date stored, the age is `now` itself.
int64_t DragonMemory::GetAgeMs(int64_t now) { return std::max<int64_t>(0, engine::SaturatingSub(now, getBirthDate())); }
void DragonMemory::setBirthDate(int64_t t) { TLMemory::setLong(MemKeys::DRAGON_BIRTH_DATE, t); }

// Tests a box centred on HOME_CENTER in x and z but on 0 in height, with its edges counted as
// inside.
bool DragonMemory::IsHomePosition(const glm::vec3& p) {
    // Written this way round so that NaN is refused too.
    return std::fabs(p.x - HOME_CENTER) <= HOME_HALF_SIZE && std::fabs(p.z - HOME_CENTER) <= HOME_HALF_SIZE &&
           std::fabs(p.y) <= HOME_HALF_SIZE;
}

// Checked on reading because SetLastPosition stores any point: a position outside the home box is
// replaced by the default, so the dragon never starts from there.
glm::vec3 DragonMemory::GetLastPosition() {
    const glm::vec3 p = TLMemory::getVector3(MemKeys::DRAGON_POSITION, DRAGON_DEFAULT_POSITION);
    return IsHomePosition(p) ? p : DRAGON_DEFAULT_POSITION;
}
void DragonMemory::SetLastPosition(const glm::vec3& p) { TLMemory::setVector3NoFlush(MemKeys::DRAGON_POSITION, p); }

std::vector<glm::vec3> DragonMemory::GetPoopsPositions() {
    std::vector<glm::vec3> out = TLMemory::getVector3List(MemKeys::GAME_POOPS_POSITIONS);
    // One sum tests three coordinates: a NaN or an infinity in any of them makes the sum
    // non-finite, and opposite infinities add up to NaN. Unlike the dragon's position, these
    // points are not held to the home box.
    std::erase_if(out, [](const glm::vec3& p) { return !std::isfinite(p.x + p.y + p.z); });
    return out;
}
void DragonMemory::SetPoopsPositions(std::span<const glm::vec3> positions) {
    TLMemory::setVector3List(MemKeys::GAME_POOPS_POSITIONS, positions);
}

// Metres. The ranges join, with 1.5 ending the baby's and starting the teen's, and 3.0 doing the
// same for teen and adult; keep them joined when changing one. Stages not listed use the baby's
// range.
MinMax DragonMemory::GetStadiumMinMaxHeight(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::TEEN: return {1.5f, 3.0f};
    case DragonStadium::ADULT:
    case DragonStadium::ADULT_WITH_EGG: return {3.0f, 5.0f};
    default: return {0.7f, 1.5f};
    }
}

// Kilograms, joined in the same way at 750 and 2000, so full growth in one stage and none in the
// next mean the same weight.
MinMax DragonMemory::GetStadiumMinMaxWeight(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::TEEN: return {750.0f, 2000.0f};
    case DragonStadium::ADULT:
    case DragonStadium::ADULT_WITH_EGG: return {2000.0f, 7000.0f};
    default: return {100.0f, 750.0f};
    }
}

std::string_view DragonMemory::GetDragonStadiumTranslationKey() {
    return GetDragonStadiumTranslationKey(getDragonStadium());
}

// An adult with an egg is still called an adult, and stages not listed, the egg and NO_DRAGON
// among them, get the baby's text.
std::string_view DragonMemory::GetDragonStadiumTranslationKey(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::TEEN: return TextKey("dragonTeen");
    case DragonStadium::ADULT:
    case DragonStadium::ADULT_WITH_EGG: return TextKey("dragonAdult");
    default: return TextKey("dragonBaby");
    }
}

std::string DragonMemory::GetDragonStadiumTranslation() { return Utils::Translate(GetDragonStadiumTranslationKey()); }

// Expects a duration in milliseconds, such as GetAgeMs returns, not the birth date.
std::string DragonMemory::GetDragonAgeString(int64_t ageMs) { return Utils::FormatTimestampAsTime(ageMs); }

} // namespace tolvane
