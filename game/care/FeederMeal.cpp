/*
 * Runs a meal as two linked state machines: the cooking phase and the summons of the dragon. Foods
 * collect while filling, stirring dissolves their models, and the bell phase makes the meal ready.
 * Ring, Arrive, ConsumeMeal and FinishSummon then follow in that order, and a finished meal
 * returns the phase to filling. Calls that do not fit the current state change nothing.
 */
#include "game/care/FeederMeal.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

float FeederMeal::GetFoodStadiumFactor(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::ADULT: return 0.8f;
    case DragonStadium::TEEN: return 0.9f;
    default: return 1.0f;
    }
}

float FeederMeal::Kcal(const std::vector<FoodDescription>& foods) {
    float kcal = 0.0f;
    for (const FoodDescription& f : foods) kcal += f.kcal;
    return kcal;
}

float FeederMeal::Filling(const std::vector<FoodDescription>& foods, float stadiumFactor) {
    float filling = 0.0f;
    for (const FoodDescription& f : foods) {
        const float share = f.filling * stadiumFactor;
        filling += share;
    }
    return filling;
}

int32_t FeederMeal::HungerFillSteps(float hunger) {
    // For 42.7 this gives 42 and so 58 steps; 90 is capped to 85 and still gives 15, and -5 gives
    // 100. The argument order in std::min matters: with hunger first, a NaN passes through to the
    // check below.
    const float from = std::floor(std::min(hunger, HUNGER_FILL_FROM_AT_MOST));
    if (!(from < HUNGER_MAX)) return 0; // also a NaN read from a damaged store
    return int32_t(HUNGER_MAX - std::max(from, 0.0f));
}

void FeederMeal::Start(DragonStadium stage) {
    if (phase_ != Phase::IDLE) return;
    stadiumFactor_ = GetFoodStadiumFactor(stage);
    foods_.clear();
    itemsToCrunch_ = 0;
    crunchStep_ = 0.0f;
    phase_ = Phase::FILLING;
}

bool FeederMeal::AddFood(const FoodDescription& food) {
    if (phase_ != Phase::FILLING) return false;
    foods_.push_back(food);
    return true;
}

void FeederMeal::StartStirring(int32_t models) {
    if (phase_ != Phase::FILLING) return;
    phase_ = Phase::STIRRING;
    itemsToCrunch_ = std::max(models, 0);
    crunchStep_ = itemsToCrunch_ > 0 ? CRUNCH_END / float(itemsToCrunch_) : 0.0f;
}

FeederMeal::SpinStep FeederMeal::Spin(float spinning, int32_t modelsLeft) const {
    SpinStep s;
    if (phase_ != Phase::STIRRING) return s;
    // With 4 models the step is 65 / 4 = 16.25, so they dissolve at 16.25, 32.5, 48.75 and 65. One
    // call dissolves one model at most, and overdue models come before steam or liquid.
    if (modelsLeft > 0 && spinning >= crunchStep_ * float(itemsToCrunch_ - modelsLeft + 1))
        s.crunchOldest = true;
    else if (spinning > STEAM_FROM)
        s.showSteam = true;
    else if (modelsLeft <= itemsToCrunch_ / 2)
        s.showLiquid = true;
    s.toBell = spinning > SPINNING_MAX;
    return s;
}

void FeederMeal::EnterBell() {
    if (phase_ == Phase::STIRRING) phase_ = Phase::BELL;
}

bool FeederMeal::Ring() {
    if (phase_ == Phase::IDLE || summon_ != Summon::NONE) return false;
    summon_ = Summon::WALKING;
    return true;
}

FeederMeal::Arrival FeederMeal::Arrive() {
    if (summon_ != Summon::WALKING || phase_ == Phase::IDLE) return Arrival::IGNORED;
    if (IsMealReady()) {
        summon_ = Summon::EATING;
        return Arrival::EAT;
    }
    summon_ = Summon::DISAPPOINTED;
    if (++wrongMealsCounter_ >= WRONG_MEALS_FOR_ANGER) {
        wrongMealsCounter_ = 0;
        return Arrival::ANGRY;
    }
    return Arrival::DISAPPOINTED;
}

void FeederMeal::CancelSummon() {
    if (summon_ == Summon::WALKING) summon_ = Summon::NONE;
}

std::vector<FoodDescription> FeederMeal::ConsumeMeal() {
    if (summon_ != Summon::EATING || !IsMealReady()) return {};
    std::vector<FoodDescription> eaten;
    eaten.swap(foods_);
    // Set together with emptying the cauldron, so a Stop from here on refunds nothing but leaves
    // the pay-out to Settle.
    payOutOwed_ = true;
    return eaten;
}

bool FeederMeal::Settle() {
    const bool owed = payOutOwed_;
    payOutOwed_ = false;
    return owed;
}

void FeederMeal::FinishSummon() {
    if (summon_ == Summon::NONE || summon_ == Summon::WALKING) return;
    // An empty cauldron shows that ConsumeMeal ran; if eating ended before that, the phase stays
    // BELL and the dragon can be summoned to the same meal again.
    const bool ate = summon_ == Summon::EATING && foods_.empty();
    summon_ = Summon::NONE;
    if (ate && phase_ == Phase::BELL) {
        phase_ = Phase::FILLING;
        itemsToCrunch_ = 0;
        crunchStep_ = 0.0f;
    }
}

std::vector<FoodDescription> FeederMeal::Stop() {
    std::vector<FoodDescription> refund;
    refund.swap(foods_);
    summon_ = Summon::NONE;
    phase_ = Phase::IDLE;
    itemsToCrunch_ = 0;
    crunchStep_ = 0.0f;
    return refund;
}

} // namespace tolvane
