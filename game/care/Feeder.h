#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/care/FeederMeal.h"
#include "game/care/FoodDescription.h"
#include "game/pet/CookingPlace.h"

#include <glm/vec3.hpp>

#include <deque>
#include <string>

namespace tolvane {

class CauldronHelper;
class FeederUI;

// The cooking place of the home scene (tagged "Feeder"): foods thrown into the cauldron, stirred
// into soup, the bell that calls the dragon, and the meal that fills its hunger. The rules live in
// FeederMeal; this component moves the models, runs the timed steps and talks to the panel.
class Feeder : public engine::Component, public CookingPlace {
public:
    // A baby is shown bigger at the cauldron (relative to its own size: the models here are
    // already built to their stage's size).
    static constexpr float BABY_FEEDING_SCALE = 1.3f;
    static constexpr float HUNGER_STEP_SECONDS = 2.0f / 47.0f;
    static constexpr float HAPPINESS_STEP_SECONDS = 0.1f;
    static constexpr int32_t HAPPINESS_LOSS_STEPS = 20;
    // The child holding the cauldron's area entrance, hidden while feeding.
    static constexpr const char* FEEDER_ENTRANCE = "FeederEntrance";

    // Scene content.
    std::string feederUIPanel = "care/feederPanel";
    std::string feederSystemTemplate = "care/feederSystem";
    std::string eatingFromCauldron = "care/eating";
    std::string introClip = "care/intro";
    // Where the soup's surface is, above the feeder's origin.
    float cauldronTop = 2.95f;

    void Awake() override;
    void OnDisable() override;

    void StartFeeding() override;
    void StopFeeding() override;
    bool IsFeeding() const { return meal_.phase() != FeederMeal::Phase::IDLE; }
    void AddFood(const FoodDescription& foodDescription);
    void UpdateSpinningProgress(float spinning, float max);
    void SummonDragon();
    void PrepareForLadleSpinning();

    const FeederMeal& meal() const { return meal_; }
    int32_t FoodModels() const { return int32_t(instantiatedFoods_.size()); }
    FeederUI* Panel() const { return feederUI_.get(); }
    engine::GameObject* Ladle() const { return ladle_.get(); }
    CauldronHelper* Cauldron() const { return cauldronHelper_.get(); }

private:
    void PrepareCauldronFillingPhase();
    void PrepareBellPhase();
    void OnArrival();
    void Refund();
    void ClearModels();
    // Pays a meal that was eaten: the hunger still to fill at once, experience and the counter.
    void Settle();
    void RestoreDragon();
    void ShowSystem(bool show);
    void ShowEntrance(bool show);
    engine::Routine Eating();
    engine::Routine HungerFill();
    engine::Routine Disappointment(bool angry);
    engine::GameObject* Dragon();

    FeederMeal meal_;
    std::deque<engine::WeakRef<engine::GameObject>> instantiatedFoods_;
    engine::WeakRef<engine::GameObject> dragonObj_;
    engine::WeakRef<FeederUI> feederUI_;
    engine::WeakRef<engine::GameObject> system_;
    engine::WeakRef<engine::GameObject> ladle_;
    engine::WeakRef<CauldronHelper> cauldronHelper_;
    glm::vec3 dragonScale_{1.0f};
    bool scaledDragon_ = false;
    int32_t hungerStepsLeft_ = 0;
};

} // namespace tolvane
