#pragma once
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class Panel;
} // namespace engine

namespace tolvane {

// The backpack, trainer level-up and achievements panels share one parchment look;
// these build its pieces so the three stay alike.
class ParchmentCard {
public:
    // Turns `panel` into the dimmed screen behind the card, taking every tap.
    static void Dim(engine::Panel& panel);
    // The cream card with its brown edge.
    static engine::Panel& Card(engine::Panel& parent, const engine::RectTransform& at);
    // The card's brown title, a full-width band `top` units below the card's top edge.
    static engine::Label& Title(engine::Panel& card, std::string_view key, float size, float top, float height);
    // A rounded button with a white caption (the caller wires its click).
    static engine::Button& Button(engine::Panel& card, const std::string& name, std::string_view key,
                                  const engine::RectTransform& at, uint32_t rgb, float textSize = 52.0f);
};

} // namespace tolvane
