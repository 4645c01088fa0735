#include "game/care/FeederListItem.h"

#include "engine/ui/Label.h"
#include "game/care/CareSound.h"
#include "game/care/Feeder.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

namespace {
// Whole number with thousands separators ("12,345").
std::string Grouped(int32_t n) {
    std::string digits = std::to_string(n < 0 ? -int64_t(n) : int64_t(n));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}
} // namespace

void FeederListItem::Refresh() {
    quantity = ResourcesMemory::GetResource(foodDescription.resource);
    if (quantityLabel) quantityLabel->SetText("x " + Grouped(quantity));
    if (item) item->active = quantity > 0;
}

void FeederListItem::OnTap() {
    Refresh();
    if (quantity <= 0 || !feeder || feeder->meal().phase() != FeederMeal::Phase::FILLING) return;
    CareSound::Play(selectFoodClip, 1.0f);
    ResourcesMemory::SubtractResource(foodDescription.resource, 1);
    feeder->AddFood(foodDescription);
    Refresh();
}

} // namespace tolvane
