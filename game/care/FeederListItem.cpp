/*
 * Mirrors one food's wallet count on its tile and turns a tap into a food for the feeder, provided
 * the meal is still filling.
 */
#include "game/care/FeederListItem.h"

#include "engine/ui/Label.h"
#include "game/care/CareSound.h"
#include "game/care/Feeder.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

void FeederListItem::Refresh() {
    quantity = ResourcesMemory::GetResource(foodDescription.resource);
    if (quantityLabel) quantityLabel->SetText("x " + Utils::FormatNumber(quantity));
    if (item) item->active = quantity > 0;
}

void FeederListItem::OnTap() {
    // Re-reads the wallet first, so a count left from an earlier refresh cannot decide the tap.
    Refresh();
    if (quantity <= 0 || !feeder || feeder->meal().phase() != FeederMeal::Phase::FILLING) return;
    CareSound::Play(selectFoodClip, 1.0f);
    feeder->AddFood(foodDescription); // takes the food from the wallet
    Refresh();
}

} // namespace tolvane
