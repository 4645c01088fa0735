/*
 * Builds the shop's shelf and wires its tiles to purchases, a reward video and closing. Start
 * picks the resource list, turns it into offers, builds the widgets and then prepares the video.
 * Each offer gets a tile and a FoodListItem that does the buying, while closing runs the stored
 * action and destroys the shop's object.
 */
#include "game/care/FoodShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiElement.h"
#include "game/care/FoodListItem.h"
#include "game/care/FoodOffers.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/Tags.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/CurrencyRewards.h"
#include "game/economy/Granter.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceService.h"
#include "game/economy/ShopTile.h"
#include "game/economy/WatchAdFoodListItem.h"

namespace tolvane {

using engine::RectTransform;

void FoodShop::Start() {
    gameObject().SetName(NAME);
    // The scene's resource service decides which resources are foods; the shipped list stands in without one.
    const std::vector<ResourceConfig>* configs = &ResourceCatalogue::Default();
    // The pointer moves to the service's list only if the component is found; a tagged object
    // without one keeps the shipped list.
    if (engine::GameObject* holder = world().FindWithTag(Tags::RESOURCE_SERVICE))
        if (auto* service = holder->GetComponentInChildren<ResourceService>()) configs = &service->GetResourceConfigs();
    // Must come before Build, which makes one tile per entry.
    itemsToSell = FoodOffers::Build(*configs, engine::Localization::CurrentLocale());
    Build();
    InitAd();
}

void FoodShop::Build() {
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    auto self = Weak(this);
    auto& root = element->Build<engine::Widget>("food-shop-panel");
    ShopTile::Shelf shelf = ShopTile::MakeShelf(root, "FoodShop", Utils::Translate(TextKey("care/shop")), [self] {
        if (!self) return;
        FeedbackSound::Button(self->world());
        self->ClosePanel();
    });
    ShopTile::WalletChip(*shelf.card, "FoodShopCoins", Resource::COINS,
                         RectTransform::At({0.5f, 0}, {0, 150}, {340, 76}));
    engine::Widget& grid = *shelf.grid;
    listContent_ = &grid;

    // The video first; its pill and icon go grey while no video is ready.
    WatchAdFoodListItem video = WatchAdFoodListItem::Make(
        grid, WatchAdFoodListItem::RewardText(CurrencyRewards::COINS_WATCH_AD_REWARD), "icon-coin", [self] {
            if (!self) return;
            FeedbackSound::Button(self->world());
            self->WatchAd();
        });
    videoButton = video.videoButton;
    videoIcon = video.videoIcon;

    for (const ResourceItemConfig& offer : itemsToSell) {
        const std::string name = "FoodShopItem-" + std::string(ResourceName(offer.resource));
        ShopTile::Parts p = ShopTile::Make(grid, name, offer.sprite, offer.title, "icon-coin", "");
        // The tile is a widget and the item a component on its own object, so the item gets
        // pointers to the labels and fills in title, price and count itself.
        engine::GameObject& o = world().CreateObject(name, &transform());
        auto& item = o.AddComponent<FoodListItem>();
        item.config = offer;
        item.quantityLabel = p.badge;
        item.titleLabel = p.title;
        item.prizeLabel = p.pillLabel;
        item.currencyImage = p.pillIcon;
        item.buyButtonImage = p.pill;
        auto weak = item.Weak(&item);
        p.tile->onClick = [weak] {
            if (DelayedTouch::TryTouch() && weak) weak->Buy();
        };
        items_.push_back(&item);
    }
}

void FoodShop::ClosePanel() {
    if (closed_) return;
    // Set first, so a second close, even one made by the action itself, does nothing. The action
    // runs before Destroy, while the shop still exists; the feeder's panel uses it to rebuild its
    // food list.
    closed_ = true;
    if (additionalAction_) additionalAction_();
    world().Destroy(gameObject());
}

void FoodShop::HandleAdReward() {
    Utils::Log("FoodShop reward: " + std::to_string(CurrencyRewards::COINS_WATCH_AD_REWARD));
    // Grants the same constant the video tile advertises, so the two cannot differ.
    Granter::grantResource(Resource::COINS, CurrencyRewards::COINS_WATCH_AD_REWARD);
}

} // namespace tolvane
