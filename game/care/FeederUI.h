#pragma once
#include "game/care/FoodDescription.h"
#include "game/pet/GameplayBasePanel.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Widget;
}

namespace tolvane {

class AnimatedHorizontalProgressBar;
class Feeder;
class FeederListItem;
class LadleLayer;
class NumberProgressBar;

// The feeder's panel: the owned foods to throw in with the cauldron's filling and calories, then the
// stirring bar over the ladle surface, then the call to ring the bell; the close button ends feeding.
class FeederUI : public GameplayBasePanel {
public:
    static constexpr float SPINNING_MAX = 100.0f;

    Feeder* feeder = nullptr;
    // Widgets and helpers, set by the panel's template.
    engine::Widget* listContent = nullptr;
    engine::Widget* foodsPicker = nullptr;
    // Where the shop's tile stands: beside the list, not in it, so it shows however many foods
    // there are (without one it ends the list).
    engine::Widget* shopSlot = nullptr;
    engine::Widget* fillingProgressBars = nullptr;
    engine::Widget* spinningProgressBars = nullptr;
    engine::Widget* hungerAttributePanel = nullptr;
    engine::Widget* happinessAttributePanel = nullptr;
    engine::Widget* ladleLayerObj = nullptr;
    engine::Label* hint = nullptr;
    AnimatedHorizontalProgressBar* fillingProgressBar = nullptr;
    AnimatedHorizontalProgressBar* spinningProgressBar = nullptr;
    NumberProgressBar* kcalProgress = nullptr;
    LadleLayer* ladleLayer = nullptr;
    std::vector<FoodDescription> foodItems;

    void Start() override;
    // The food shop's template; a tile opens it when the game has one.
    std::string foodShop = "ui/foodShop";
    void PrepareFoods();
    void PrepareForCauldronFilling();
    void UpdateProgress(const std::vector<FoodDescription>& foods);
    void PrepareForLadleSpinning();
    void UpdateLadleSpinning(float spinning);
    void PrepareBellPhase();
    void DisableLadleLayer();
    void ShowHungerAttributePanel();
    void HideHungerAttributePanel();
    void ShowHappinessAttributePanel();
    void HideHappinessAttributePanel();
    void OnCloseFeeder();

private:
    void SetHint(std::string_view key);
    void AddShopTile(engine::Widget& parent);
    float foodStadiumFactor_ = 1.0f;
    std::vector<FeederListItem*> items_;
    engine::WeakRef<engine::GameObject> shop_;
};

} // namespace tolvane
