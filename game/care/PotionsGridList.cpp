/*
 * Builds one potion as two linked parts: a scene object with the ScalePotion component, and a
 * flask drawn in the UI grid from nested panels. The flask's button passes a tap to the component,
 * which throws the potion. Without a grid nothing is created and the caller gets null.
 */
#include "game/care/PotionsGridList.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/care/Egg.h"
#include "game/care/ScalePotion.h"
#include "game/core/DelayedTouch.h"

#include <string>

namespace tolvane {

using engine::Color;

ScalePotion* PotionsGridList::AddPotion(Egg&, ColoringPotions type, const engine::Color& color) {
    if (!grid) return nullptr;
    // The number of potions so far makes the name, so the first is Potion-0; the object and its
    // button share it.
    const std::string name = "Potion-" + std::to_string(potions_.size());
    engine::GameObject& o = world().CreateObject(name, &transform());
    o.transform().SetLocalScale(glm::vec3(1.0f));
    o.transform().SetLocalPosition(glm::vec3(0.0f));
    ScalePotion& potion = o.AddComponent<ScalePotion>();
    potion.potion = potionTemplate;
    potion.pickPotionSound = pickPotionSound;
    potion.potionType = type;

    // A round flask: glass, the coloured liquid, a neck and a cork.
    auto& button = grid->Add<engine::Button>(name);
    // The button itself is invisible and only catches taps; the panels drawn on it have
    // raycastTarget off so that they don't take them.
    button.color = Color(1, 1, 1, 0.0f);
    button.bottomColor = Color(1, 1, 1, 0.0f);
    button.gradient = false;
    button.raycastTarget = true;
    auto& glass = button.Add<engine::Panel>(name + "-glass");
    glass.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, 22}, {190, 190});
    glass.color = Color(0.92f, 0.97f, 1.0f, 0.55f);
    // Half of the 190 side, which makes the square panel a circle; the fluid does the same with 75
    // of 150.
    glass.cornerRadius = 95;
    glass.outlineColor = Color(1, 1, 1, 0.9f);
    glass.outlineWidth = 6;
    glass.shadowColor = Color(0, 0, 0, 0.25f);
    glass.raycastTarget = false;
    auto& fluid = glass.Add<engine::Panel>(name + "-fluid");
    // Shifted by 14 inside the glass, the fluid leaves a gap of 34 on the cork's side and 6 on the
    // opposite one.
    fluid.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, 14}, {150, 150});
    fluid.cornerRadius = 75;
    fluid.gradient = true;
    fluid.bottomColor = Color::Lerp(color, Color(0, 0, 0, 1), 0.25f);
    fluid.raycastTarget = false;
    auto& shine = glass.Add<engine::Panel>(name + "-shine");
    shine.transform = engine::RectTransform::At({0.5f, 0.5f}, {-38, -30}, {34, 52});
    shine.color = Color(1, 1, 1, 0.65f);
    shine.cornerRadius = 17;
    shine.raycastTarget = false;
    auto& neck = button.Add<engine::Panel>(name + "-neck");
    // The neck covers -123 to -61 and the glass starts at -73, so they overlap by 12 and no gap
    // shows; the cork overlaps the neck by 12 too.
    neck.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, -92}, {64, 62});
    neck.color = Color(0.92f, 0.97f, 1.0f, 0.7f);
    neck.cornerRadius = 14;
    neck.raycastTarget = false;
    auto& cork = button.Add<engine::Panel>(name + "-cork");
    cork.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, -128}, {74, 34});
    cork.color = Color::FromRgb(0xB5835A);
    cork.cornerRadius = 10;
    cork.raycastTarget = false;
    potion.fluidImage = &fluid;
    potion.SetFluidColor(color);

    // The button belongs to the grid and the potion to its own scene object, so the handler holds
    // a weak reference and ignores taps once the potion is gone.
    auto self = potion.Weak(&potion);
    button.onClick = [self] {
        if (!DelayedTouch::TryTouch() || !self) return;
        self->throwPotion();
    };
    potions_.push_back(&potion);
    return &potion;
}

} // namespace tolvane
