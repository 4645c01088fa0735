#pragma once
#include "engine/core/Component.h"
#include "game/care/Wearable.h"

#include <string>

namespace engine {
class Label;
class Panel;
class SoundPlayer;
} // namespace engine

namespace tolvane {

class TrainerLock;

// One card of the dresser: the item's picture and, until it is owned, its price on a buy button.
// A tap on the card tries the item on the dragon (and wears it when owned) or takes it off again;
// the buy button buys it without putting it on. Locked until the trainer reaches its level.
class WearableListItem : public engine::Component {
public:
    std::string selectClip = "pop";
    std::string successfulBuyClip = "coin";
    std::string notEnoughCurrencyClip = "refuse";
    // Widgets of its card (set by the dresser).
    engine::Panel* currencyImage = nullptr;
    engine::Panel* buyButtonImage = nullptr;
    engine::Label* prizeLabel = nullptr;
    engine::Panel* selectedBackground = nullptr;
    engine::Panel* buyButton = nullptr;
    TrainerLock* trainerLock = nullptr;
    // Plays the item's sounds; the game's one-shot voice when unset.
    engine::SoundPlayer* audioSource = nullptr;

    Wearable wearable;
    bool isBought = false;

    void Start() override;
    void Update() override { Refresh(); }
    void Refresh();
    // The card was tapped: on or off, and the dragon shows it.
    void OnTap();
    void BuyItem();

private:
    void Play(const std::string& clip);
};

} // namespace tolvane
