/*
 * Keeps one dresser card in step with the stored wearables and the player's resources. Start fills
 * in the level, price and ownership, and Refresh then runs every frame, so a change made through
 * another card shows here too. OnTap leaves the choice to DresserRules and has the dragon's
 * dresser update, while BuyItem pays and records the purchase.
 */
#include "game/care/WearableListItem.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/care/CareSound.h"
#include "game/care/DragonDresser.h"
#include "game/care/DresserRules.h"
#include "game/care/WearablesMemory.h"
#include "game/core/Tags.h"
#include "game/core/UIUtils.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"
#include "game/progression/TrainerLock.h"

namespace tolvane {

void WearableListItem::Start() {
    if (trainerLock) trainerLock->SetRequiredLevel(wearable.requiredTrainerLevel);
    isBought = WearablesMemory::IsBought(wearable.id);
    if (prizeLabel) prizeLabel->SetText(Utils::FormatNumber(wearable.price.quantity));
    Refresh();
}

void WearableListItem::Refresh() {
    const WearableId tried = WearablesMemory::GetTriedOn(wearable.type);
    const bool worn = WearablesMemory::IsSelected(wearable.id, wearable.type);
    if (selectedBackground) selectedBackground->active = DresserRules::Highlighted(isBought, wearable.id, tried, worn);
    if (buyButton) buyButton->active = !isBought;
    // The rest only colours the price and buy button, which an owned item no longer shows.
    if (isBought) return;
    const bool affordable = ResourcesMemory::CanAfford(wearable.price);
    const engine::Color& images = affordable ? UIUtils::regularColor : UIUtils::disabledColor;
    if (buyButtonImage) buyButtonImage->tint = images;
    if (currencyImage) currencyImage->tint = images;
    if (prizeLabel) prizeLabel->style.color = affordable ? UIUtils::regularColor : UIUtils::transparentRedColor;
}

void WearableListItem::OnTap() {
    DresserRules::Tap(wearable.id, wearable.type, isBought);
    Play(selectClip);
    // Comes after the rules have handled the tap, and is skipped when no dragon is in the scene.
    if (engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON))
        if (auto* dresser = dragon->GetComponent<DragonDresser>()) dresser->RefreshTriedOnItem(wearable.type);
    Refresh();
}

void WearableListItem::BuyItem() {
    // The stored state is asked as well as the flag, which may be out of date, so an item already
    // owned isn't paid for twice.
    if (isBought || WearablesMemory::IsBought(wearable.id)) {
        isBought = true;
        return;
    }
    if (!ResourcesMemory::CanAfford(wearable.price)) {
        Play(notEnoughCurrencyClip);
        return;
    }
    Play(successfulBuyClip);
    ResourcesMemory::Pay(wearable.price);
    // Set before Refresh, which reads the flag to hide the buy button.
    isBought = true;
    WearablesMemory::Buy(wearable.id);
    Refresh();
}

void WearableListItem::Play(const std::string& clip) {
    if (audioSource)
        audioSource->PlayOneShot(clip);
    else
        CareSound::Play(clip);
}

} // namespace tolvane
