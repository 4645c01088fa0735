/*
 * Keeps one shop tile in step with the wallet and the stored balls, and handles its taps. Refresh
 * runs every frame and derives the look from ownership and the active ball; OnTap buys or uses
 * according to the flags it leaves. Buying and using write to the memories first and then refresh,
 * so the tile changes at once.
 */
#include "game/minigames/fetch/BallShopItem.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/care/CareSound.h"
#include "game/core/UIUtils.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"
#include "game/economy/ShopTile.h"
#include "game/minigames/fetch/BallsMemory.h"
#include "game/progression/Stat.h"
#include "game/progression/StatsMemory.h"
#include "game/progression/TrainerLock.h"

namespace tolvane {

void BallShopItem::Start() {
    if (trainerLock) trainerLock->SetRequiredLevel(requiredPetTrainerLevel);
    // Either source is enough: the flag set on the item or a stored purchase.
    bought = bought || BallsMemory::isBought(ballType);
    if (prizeLabel) prizeLabel->SetText(Utils::FormatNumber(resourceRequirement.quantity));
    Refresh();
}

const std::string& BallShopItem::CurrencyIcon() const {
    return resourceRequirement.resource == Resource::DIAMONDS ? diamondImage : coinImage;
}

void BallShopItem::Refresh() {
    // Read anew each time, so choosing another ball turns this tile back to Use without being
    // told.
    usingitem = bought && BallsMemory::getActiveBall() == ballType;
    const Look look = !bought ? Look::PRICE : (usingitem ? Look::IN_USE : Look::USE);
    if (!bought) {
        // Stands before the early return below because the wallet can change while the look stays
        // PRICE.
        const bool affordable = ResourcesMemory::CanAfford(resourceRequirement);
        if (buyButton) buyButton->tint = affordable ? UIUtils::regularColor : ShopTile::UNAFFORDABLE;
        if (currencyImage) currencyImage->tint = affordable ? UIUtils::regularColor : ShopTile::UNAFFORDABLE;
        if (prizeLabel) prizeLabel->style.color = affordable ? UIUtils::regularColor : UIUtils::transparentRedColor;
    }
    // The widgets are restyled only when the look changes. shownLook_ starts as NONE, which look
    // never is, so the first call always gets through.
    if (look == shownLook_) return;
    shownLook_ = look;
    if (selectedBackground) selectedBackground->active = look == Look::IN_USE;
    if (usingLabel) usingLabel->active = look == Look::IN_USE;
    if (buyButton) buyButton->active = look != Look::IN_USE;
    if (look != Look::USE) return;
    // Owned and not in use: the price pill becomes the Use button.
    if (buyButton) {
        ShopTile::ColourPill(*buyButton, UiKit::BLUE, UiKit::BLUE_DARK);
        buyButton->tint = UIUtils::regularColor;
    }
    // The price parts are not restored later, as an owned ball does not go back to PRICE here.
    if (currencyImage) currencyImage->active = false;
    if (prizeLabel) {
        prizeLabel->SetText(Utils::Translate(TextKey("shop/use")));
        prizeLabel->style.color = UIUtils::regularColor;
        prizeLabel->transform = engine::RectTransform::Stretch(12, 4, 12, 4);
    }
}

void BallShopItem::OnTap() {
    if (!bought)
        BuyItem();
    else if (!usingitem)
        UseItem();
}

void BallShopItem::BuyItem() {
    if (bought) return;
    // Nothing is paid or stored before this check passes. Buying does not select the ball; that
    // takes a second tap.
    if (!ResourcesMemory::CanAfford(resourceRequirement)) {
        Play(notEnoughCurrencyClip);
        return;
    }
    ResourcesMemory::Pay(resourceRequirement);
    bought = true;
    BallsMemory::buyBall(ballType);
    StatsMemory::IncrementStat(Stat::FETCHER_COLLECTED_BALLS, 1);
    Play(successfulBuyClip);
    Refresh();
}

void BallShopItem::UseItem() {
    if (!bought) return;
    usingitem = true;
    BallsMemory::setActiveBall(ballType);
    Play(useClip);
    Refresh();
}

void BallShopItem::Play(const std::string& clip) {
    if (audioSource)
        audioSource->PlayOneShot(clip);
    else
        CareSound::Play(clip);
}

} // namespace tolvane
