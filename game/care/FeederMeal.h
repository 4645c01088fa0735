#pragma once
#include "game/care/FoodDescription.h"
#include "game/core/DragonStadium.h"

#include <cstdint>
#include <vector>

namespace tolvane {

// The feeder's rules without the scene: which phase the cooking is in, what lies in the
// cauldron, when stirring dissolves the next food, what a bell summons leads to, and what
// goes back to the wallet. The Feeder component turns its answers into models, sounds,
// routines and panel changes; tests drive it directly.
//
// Guarantees the component relies on:
// - a meal pays at most once: rings are ignored while a summoned dragon walks or eats;
// - foods are either refunded (Stop) or eaten (ConsumeMeal), never both;
// - once eaten, the meal's pay-out is owed until Settle, even if feeding is stopped meanwhile.
class FeederMeal {
public:
    enum class Phase { IDLE, FILLING, STIRRING, BELL };
    // What the summoned dragon is doing.
    enum class Summon { NONE, WALKING, EATING, DISAPPOINTED };
    // What an arrival at the cauldron starts.
    enum class Arrival { IGNORED, EAT, DISAPPOINTED, ANGRY };

    static constexpr float SPINNING_MAX = 100.0f;
    // The last food dissolves at this stirring progress; steam above STEAM_FROM.
    static constexpr float CRUNCH_END = 65.0f;
    static constexpr float STEAM_FROM = 85.0f;
    // Every third empty summons in a row makes the dragon angry.
    static constexpr int32_t WRONG_MEALS_FOR_ANGER = 3;
    // A meal fills hunger from at most this value up to the maximum.
    static constexpr float HUNGER_FILL_FROM_AT_MOST = 85.0f;
    static constexpr float HUNGER_MAX = 100.0f;

    // 0.8 for an adult, 0.9 for a teen, 1 otherwise: older dragons need more food.
    static float GetFoodStadiumFactor(DragonStadium stage);
    // Sum of kcal, and sum of filling × factor, both in single precision in throwing order.
    static float Kcal(const std::vector<FoodDescription>& foods);
    static float Filling(const std::vector<FoodDescription>& foods, float stadiumFactor);
    // Steps of one point the hunger fill takes from `hunger`: 100 - floor(min(hunger, 85)).
    static int32_t HungerFillSteps(float hunger);

    // IDLE -> FILLING with an empty cauldron. Ignored unless idle.
    void Start(DragonStadium stage);
    // Puts a food in the cauldron while filling; false (nothing added) in any other phase.
    bool AddFood(const FoodDescription& food);
    float Kcal() const { return Kcal(foods_); }
    float Filling() const { return Filling(foods_, stadiumFactor_); }
    bool IsFull() const { return Filling() >= 1.0f; }

    // FILLING -> STIRRING with `models` food models to dissolve. Ignored in other phases.
    void StartStirring(int32_t models);
    int32_t ItemsToCrunch() const { return itemsToCrunch_; }
    float CrunchStep() const { return crunchStep_; }
    // What stirring progress `spinning` does with `modelsLeft` models still in the cauldron.
    struct SpinStep {
        bool crunchOldest = false;
        bool showSteam = false;
        bool showLiquid = false;
        bool toBell = false;
    };
    SpinStep Spin(float spinning, int32_t modelsLeft) const;
    // STIRRING -> BELL: the meal is ready.
    void EnterBell();
    bool IsMealReady() const { return phase_ == Phase::BELL && !foods_.empty(); }

    // A counted bell ring: true when it sends the dragon to the cauldron. Ignored while idle
    // and while a summoned dragon is still walking, eating or sulking.
    bool Ring();
    // The summoned dragon reached the cauldron.
    Arrival Arrive();
    // The summons ended without an arrival (the walk was cancelled by another command).
    void CancelSummon();
    Summon summon() const { return summon_; }

    // The eating routine empties the cauldron: the foods are gone for good and the meal's
    // pay-out (hunger fill, trainer experience, counter) is owed. Empty when nothing was ready.
    std::vector<FoodDescription> ConsumeMeal();
    bool PayOutOwed() const { return payOutOwed_; }
    // The pay-out was made: clears the debt, returns whether there was one.
    bool Settle();
    // Eating or sulking is over: back to FILLING (after a meal) or the phase it interrupted.
    void FinishSummon();

    // Ends feeding: returns the foods to put back into the wallet (empty if none or already
    // eaten), cancels the summons and goes IDLE. A pay-out still owed stays owed.
    std::vector<FoodDescription> Stop();

    Phase phase() const { return phase_; }
    const std::vector<FoodDescription>& foods() const { return foods_; }
    int32_t wrongMealsCounter() const { return wrongMealsCounter_; }

private:
    Phase phase_ = Phase::IDLE;
    Summon summon_ = Summon::NONE;
    std::vector<FoodDescription> foods_;
    float stadiumFactor_ = 1.0f;
    int32_t itemsToCrunch_ = 0;
    float crunchStep_ = 0.0f;
    int32_t wrongMealsCounter_ = 0;
    bool payOutOwed_ = false;
};

} // namespace tolvane
