#pragma once
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Resource.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class Panel;
class Widget;
} // namespace engine

namespace tolvane {

// The look every shop shares, so the food, ball and diamond shops and the dresser stay alike: a
// tile that is one tap target, with a picture, a name, a badge and a price pill at its foot.
class ShopTile {
public:
    static constexpr float WIDTH = 296.0f, HEIGHT = 350.0f;
    // A price the wallet cannot pay: its pill fades.
    static constexpr engine::Color UNAFFORDABLE = engine::Color::FromRgba(engine::PackRgba(255, 255, 255, 150));

    // The pieces of one tile; the caller fills them.
    struct Parts {
        engine::Button* tile = nullptr;
        engine::Panel* selected = nullptr; // a green ground and frame under everything, hidden at first
        engine::Panel* image = nullptr;
        engine::Label* title = nullptr;
        engine::Label* badge = nullptr; // top-right ("x 3"), empty at first
        engine::Panel* pill = nullptr; // the price or action at the foot
        engine::Panel* pillIcon = nullptr;
        engine::Label* pillLabel = nullptr;
    };

    // A shop's card on a dimmed screen: its title, a close cross and a scrolling grid of tiles.
    struct Shelf {
        engine::Panel* card = nullptr;
        engine::Widget* grid = nullptr;
        engine::Button* close = nullptr;
    };
    // Wallet chips go under the title (y 150); the close cross runs `onClose` behind the tap guard.
    static Shelf MakeShelf(engine::Widget& root, const std::string& name, std::string_view title,
                           std::function<void()> onClose);

    // A cream tile named `name`: its picture, its title and a pill with an icon and a text.
    static Parts Make(engine::Widget& parent, const std::string& name, std::string_view image, std::string_view title,
                      std::string_view pillIcon, std::string_view pillText);
    // The pill in a colour of its own (the video tile's orange, a "use" button's blue).
    static void ColourPill(engine::Panel& pill, uint32_t top, uint32_t bottom);
    // A grey cover over a tile with a lock and "Lvl N" (a trainer lock's overlay and label).
    static engine::Panel& LockCover(engine::Widget& tile, engine::Label** label);
    // What the wallet holds of `resource` beside its icon, following every purchase and reward;
    // `name` names its label.
    static engine::Label& WalletChip(engine::Widget& parent, const std::string& name, Resource resource,
                                     const engine::RectTransform& at);
};

} // namespace tolvane
