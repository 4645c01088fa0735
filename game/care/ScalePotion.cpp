/*
 * Spends one potion: throwPotion spawns the bottle, gives it the colour and type, stores the
 * colour in EggMemory and dims the grid's picture. SetFluidColor has to come first, because
 * fluidColor is what is thrown and stored. isThrown is set before any of this, so a second call
 * changes nothing.
 */
#include "game/care/ScalePotion.h"

#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "game/care/CareSound.h"
#include "game/care/DyePotion.h"
#include "game/care/Egg.h"
#include "game/care/EggMemory.h"

namespace tolvane {

void ScalePotion::SetFluidColor(const engine::Color& color) {
    fluidColor = color;
    if (fluidImage) fluidImage->color = color;
}

bool ScalePotion::throwPotion() {
    if (isThrown) return false;
    isThrown = true;
    CareSound::Play(pickPotionSound, 1.0f);
    Egg* egg = world().FindObjectOfType<Egg>();
    engine::GameObject* eggObject = egg ? egg->EggObject() : nullptr;
    // Without an egg the bottle appears at this fixed point, unrotated, and the colour is stored
    // all the same.
    const glm::vec3 at = egg ? egg->PotionSpawnPoint() : glm::vec3(0.0f, 9.0f, 0.0f);
    const glm::quat rotation = eggObject ? eggObject->transform().rotation() : glm::quat(1, 0, 0, 0);
    if (engine::GameObject* bottle = world().Instantiate(potion, at, rotation))
        if (auto* dye = bottle->GetComponentInChildren<DyePotion>(true)) {
            dye->SetColor(fluidColor);
            dye->potionType = potionType;
        }
    if (potionType == ColoringPotions::PARTS)
        EggMemory::setPartsColor(fluidColor.r, fluidColor.g, fluidColor.b, 1.0f);
    else
        EggMemory::setScalesColor(fluidColor.r, fluidColor.g, fluidColor.b, 1.0f);
    // The emptied bottle in the grid keeps a trace of its colour.
    if (fluidImage) fluidImage->color = fluidColor.WithAlpha(130.0f / 255.0f);
    return true;
}

} // namespace tolvane
