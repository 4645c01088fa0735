/*
 * Keeps a shop tile in line with the wallet and sells one unit per tap. Start writes the fixed
 * texts, then Refresh runs again on each Update, so a purchase on another tile also changes the
 * tint here.
 */
#include "game/care/FoodListItem.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/care/CareSound.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

void FoodListItem::Start() {
    if (titleLabel) {
        titleLabel->SetText(config.title);
        Utils::Log("config.title=" + config.title + " translation=" + titleLabel->Text());
    }
    if (prizeLabel) prizeLabel->SetText(Utils::FormatNumber(config.prize.quantity));
    Refresh();
}

void FoodListItem::Refresh() {
    quantity = ResourcesMemory::GetResource(config.resource);
    // The label is written only when the amount changes.
    if (quantityLabel && quantity != shownQuantity_) {
        quantityLabel->SetText("x " + Utils::FormatNumber(quantity));
        // shownQuantity_ starts at -1, so an owned amount of 0 is written the first time too.
        shownQuantity_ = quantity;
    }
    const bool affordable = ResourcesMemory::CanAfford(config.prize);
    const engine::Color& images = affordable ? regularColor : transparentWhiteColor;
    if (buyButtonImage) buyButtonImage->tint = images;
    if (currencyImage) currencyImage->tint = images;
    if (prizeLabel) prizeLabel->style.color = affordable ? regularColor : transparentRedColor;
}

void FoodListItem::Buy() {
    if (!ResourcesMemory::CanAfford(config.prize)) {
        Play(notEnoughCurrencyClip);
        return;
    }
    ResourcesMemory::Pay(config.prize);
    ResourcesMemory::AddResource(config.resource, 1);
    // Shows the new amount and tints at once instead of waiting for the next Update.
    Refresh();
    Play(successfulBuyClip);
}

void FoodListItem::Play(const std::string& clip) {
    if (audioSource)
        audioSource->PlayOneShot(clip);
    else
        CareSound::Play(clip);
}

} // namespace tolvane
