#pragma once
#include "engine/core/Component.h"
#include "game/economy/ResourceRequirement.h"
#include "game/minigames/fetch/Balls.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Panel;
class SoundPlayer;
} // namespace engine

namespace tolvane {

class TrainerLock;

// One ball on the ball shop's shelf. Not owned: its pill shows the price in coins or diamonds and
// a tap buys it (the "not enough" sound when the wallet cannot pay). Owned: the pill says Use and
// a tap makes it the ball the fetching game throws; the ball in use is framed and says so.
// Behind a trainer lock until the trainer reaches its level.
class BallShopItem : public engine::Component {
public:
    std::string coinImage = "icon-coin";
    std::string diamondImage = "icon-diamond";
    std::string successfulBuyClip = "coin";
    std::string notEnoughCurrencyClip = "refuse";
    std::string useClip = "pop";
    // Widgets of its tile (set by the shop).
    engine::Label* prizeLabel = nullptr;
    engine::Panel* currencyImage = nullptr;
    engine::Panel* buyButton = nullptr;
    engine::Panel* selectedBackground = nullptr;
    engine::Label* usingLabel = nullptr;
    TrainerLock* trainerLock = nullptr;
    // Plays the item's sounds; the game's one-shot voice when unset.
    engine::SoundPlayer* audioSource = nullptr;

    int32_t Id = 0;
    Balls ballType = Balls::BASIC;
    ResourceRequirement resourceRequirement;
    bool bought = false;
    bool usingitem = false;
    int32_t requiredPetTrainerLevel = 0;

    void Start() override;
    void Update() override { Refresh(); }
    void Refresh();
    // A tap on the tile: buy when not owned, use when owned and not in use.
    void OnTap();
    void BuyItem();
    void UseItem();
    // The currency's picture for its price pill.
    const std::string& CurrencyIcon() const;

private:
    enum class Look { NONE, PRICE, USE, IN_USE };
    void Play(const std::string& clip);
    Look shownLook_ = Look::NONE;
};

} // namespace tolvane
