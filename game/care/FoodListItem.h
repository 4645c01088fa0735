#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/economy/ResourceItemConfig.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Panel;
class SoundPlayer;
class Widget;
} // namespace engine

namespace tolvane {

// One food on the food shop's shelf: its picture, name, how many are owned and its price. A tap
// buys one unit from the current wallet with the buy sound; without the money it plays the
// "not enough" sound and changes nothing. The price dims while it cannot be paid.
class FoodListItem : public engine::Component {
public:
    static constexpr engine::Color regularColor = engine::Color::FromRgba(engine::PackRgba(255, 255, 255, 255));
    static constexpr engine::Color transparentWhiteColor =
        engine::Color::FromRgba(engine::PackRgba(255, 255, 255, 150));
    static constexpr engine::Color transparentRedColor = engine::Color::FromRgba(engine::PackRgba(255, 0, 0, 120));

    std::string successfulBuyClip = "coin";
    std::string notEnoughCurrencyClip = "refuse";
    // Widgets of its tile (set by the shop).
    engine::Label* quantityLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* prizeLabel = nullptr;
    engine::Panel* currencyImage = nullptr;
    engine::Panel* buyButtonImage = nullptr;
    // Plays the item's sounds; the game's one-shot voice when unset.
    engine::SoundPlayer* audioSource = nullptr;

    ResourceItemConfig config;
    int32_t quantity = 0;

    void Start() override;
    void Update() override { Refresh(); }
    // Owned amount and price tints from the wallet as it is now.
    void Refresh();
    void Buy();

private:
    void Play(const std::string& clip);
    int32_t shownQuantity_ = -1;
};

} // namespace tolvane
