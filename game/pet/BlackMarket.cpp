/*
 * Builds the market panel in code, offers a rewarded video in it and grants diamonds when the
 * reward arrives. Start() lays out a card with a close cross, the wallet chip and the video tile,
 * then starts the ad setup. Closing runs the stored action before the panel is destroyed.
 */
#include "game/pet/BlackMarket.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/CurrencyRewards.h"
#include "game/economy/Granter.h"
#include "game/economy/ShopTile.h"
#include "game/economy/WatchAdFoodListItem.h"

namespace tolvane {

using engine::RectTransform;

void BlackMarket::Start() {
    // BlackMarketOpener searches for this name to avoid opening a second panel.
    gameObject().SetName(NAME);
    if (auto* element = GetComponent<engine::UiElement>()) {
        auto self = Weak(this);
        auto& root = element->Build<engine::Widget>("black-market-panel");
        root.transform = RectTransform::Stretch();
        UiKit::Backdrop(root);
        auto& card = UiKit::Card(root, "black-market-card", {900, 880});
        auto& cross = UiKit::CloseCross(card);
        cross.SetName("BlackMarketClose");
        cross.onClick = [self] {
            // The panel is checked before the tap guard, so a click on a dead panel does not reach
            // TryTouch().
            if (!self || !DelayedTouch::TryTouch()) return;
            FeedbackSound::Button(self->world());
            self->ClosePanel();
        };
        auto& title = UiKit::Text(card, "black-market-title", Utils::Translate(TextKey("menu/market")), 68);
        title.transform = RectTransform::StretchWidth(0, 40, 100, 140, 140);
        ShopTile::WalletChip(card, "BlackMarketDiamonds", Resource::DIAMONDS,
                             RectTransform::At({0.5f, 0}, {0, 150}, {300, 76}));
        auto& hint = UiKit::Text(card, "black-market-hint", Utils::Translate(TextKey("shop/marketHint")), 42);
        hint.transform = RectTransform::StretchWidth(0, 250, 160, 70, 70);
        hint.style.minSize = 28;
        auto& slot = card.Add<engine::Widget>("black-market-slot");
        slot.transform = RectTransform::At({0.5f, 0}, {0, 450}, {ShopTile::WIDTH, ShopTile::HEIGHT});
        // The pivot matches the top anchor, so the 450 offset is measured to the tile's edge and
        // does not depend on its height.
        slot.transform.pivot = {0.5f, 0};
        WatchAdFoodListItem video = WatchAdFoodListItem::Make(
            slot, WatchAdFoodListItem::RewardText(CurrencyRewards::DIAMONDS_WATCH_AD_REWARD), "icon-diamond",
            [self] {
                if (!self) return;
                FeedbackSound::Button(self->world());
                self->WatchAd();
            },
            "DiamondsAdTypeListItem", TextKey("shop/freeDiamonds"));
        video.watchAdButton->transform = RectTransform::Stretch();
        // The tile's button and icon are stored before InitAd() is called below, so they are
        // already in place when the ad setup runs.
        videoButton = video.videoButton;
        videoIcon = video.videoIcon;
    }
    InitAd();
}

void BlackMarket::ClosePanel() {
    if (closed_) return;
    // Set before the action runs: if the action itself calls ClosePanel(), that call returns at
    // once instead of running the action again.
    closed_ = true;
    if (additionalAction_) additionalAction_();
    world().Destroy(gameObject());
}

void BlackMarket::HandleAdReward() {
    Utils::Log("UpgradesShop reward: " + std::to_string(CurrencyRewards::DIAMONDS_WATCH_AD_REWARD));
    Granter::grantResource(Resource::DIAMONDS, CurrencyRewards::DIAMONDS_WATCH_AD_REWARD);
}

} // namespace tolvane
