/*
 * Builds the ball shop and connects it to the stored purchases, the wallet and the ball in play.
 * Start fills the list if it is empty, builds a tile per ball, reports the number owned as a stat
 * and then sets up the video. Each ball's tile is driven by a BallShopItem, which is handed the
 * widgets it works with, and taps reach it through weak references. Closing destroys the panel's
 * object, and OnDestroy then refreshes the ball being played with.
 */
#include "game/minigames/fetch/BallsStoreManager.h"
#include "game/minigames/fetch/ThrowableBall.h"
#include "game/core/Names.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/CurrencyRewards.h"
#include "game/economy/Granter.h"
#include "game/economy/ShopTile.h"
#include "game/economy/WatchAdFoodListItem.h"
#include "game/minigames/fetch/BallCatalogue.h"
#include "game/minigames/fetch/BallShopItem.h"
#include "game/minigames/fetch/BallsMemory.h"
#include "game/progression/Stat.h"
#include "game/progression/StatsMemory.h"
#include "game/progression/TrainerLock.h"

namespace tolvane {

using engine::RectTransform;

int32_t BallsStoreManager::getId(const BallItem& item) { return BallsMemory::getBallId(item.ballType); }

void BallsStoreManager::Start() {
    // A list filled before Start is kept; the catalogue only stands in for an empty one.
    if (items.empty()) items = BallCatalogue::Default();
    Build();
    int32_t owned = 0;
    // Either the list's own flag or a stored purchase makes a ball owned, and a ball with both
    // still counts once.
    for (const BallItem& item : items)
        if (item.bought || BallsMemory::isBought(item.ballType)) ++owned;
    StatsMemory::SetStat(Stat::FETCHER_COLLECTED_BALLS, owned);
    InitAd();
}

void BallsStoreManager::Build() {
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    // The button callbacks can be called after the shop is gone, so they hold a weak reference and
    // test it before use.
    auto self = Weak(this);
    auto& root = element->Build<engine::Widget>("balls-shop-panel");
    ShopTile::Shelf shelf = ShopTile::MakeShelf(root, "BallShop", Utils::Translate(TextKey("shop/balls")), [self] {
        if (!self) return;
        FeedbackSound::Button(self->world());
        self->ClosePanel();
    });
    ShopTile::WalletChip(*shelf.card, "BallShopCoins", Resource::COINS,
                         RectTransform::At({0.5f, 0}, {-190, 150}, {340, 76}));
    ShopTile::WalletChip(*shelf.card, "BallShopDiamonds", Resource::DIAMONDS,
                         RectTransform::At({0.5f, 0}, {190, 150}, {340, 76}));
    engine::Widget& grid = *shelf.grid;

    WatchAdFoodListItem video = WatchAdFoodListItem::Make(
        grid, WatchAdFoodListItem::RewardText(CurrencyRewards::COINS_WATCH_AD_REWARD), "icon-coin", [self] {
            if (!self) return;
            FeedbackSound::Button(self->world());
            self->WatchAd();
        });
    // Start calls InitAd after Build, so these are set by then unless there was no UiElement to
    // build on.
    videoButton = video.videoButton;
    videoIcon = video.videoIcon;

    for (const BallItem& ball : items) {
        const std::string name = "BallShopItem-" + std::string(BallName(ball.ballType));
        // The object's name is the translated title and is reused below as the tile's caption.
        // Widget names are made from BallName instead, so they stay the same whatever the
        // language.
        engine::GameObject& o = world().CreateObject(Utils::Translate(ball.name), &transform());
        auto& item = o.AddComponent<BallShopItem>();
        item.Id = getId(ball);
        item.ballType = ball.ballType;
        item.resourceRequirement = ball.prize;
        // This is the list's own flag; a purchase stored in BallsMemory is not looked up here.
        item.bought = ball.bought;
        item.requiredPetTrainerLevel = ball.requiredTrainerLevel;
        ShopTile::Parts p = ShopTile::Make(grid, name, ball.image, o.name(), item.CurrencyIcon(), "");
        item.prizeLabel = p.pillLabel;
        item.currencyImage = p.pillIcon;
        item.buyButton = p.pill;
        // The ball in use: a green ground and "In use" where the pill was.
        item.selectedBackground = p.selected;
        auto& inUse =
            UiKit::Text(*p.tile, name + "-inUse", Utils::Translate(TextKey("shop/inUse")), 40, UiKit::GREEN_DARK);
        inUse.transform = RectTransform::StretchWidth(1, -58, 80, 14, 14);
        inUse.style.minSize = 24;
        inUse.active = false;
        item.usingLabel = &inUse;

        // LockCover hands its label back through this pointer, so it has to run before the lock is
        // given its overlay and label.
        engine::Label* lockText = nullptr;
        engine::Panel& cover = ShopTile::LockCover(*p.tile, &lockText);
        auto& lock = world().CreateObject("trainerLock", &o.transform()).AddComponent<TrainerLock>();
        lock.overlay = &cover;
        lock.label = lockText;
        item.trainerLock = &lock;
        auto lockRef = lock.Weak(&lock);
        cover.onClick = [lockRef] {
            if (lockRef && DelayedTouch::TryTouch()) lockRef->OnPress();
        };
        auto weak = item.Weak(&item);
        p.tile->onClick = [weak] {
            if (DelayedTouch::TryTouch() && weak) weak->OnTap();
        };
        // shopItems_ only points at the components; they belong to the child objects created
        // above.
        shopItems_.push_back(&item);
    }
    // The scroll view is reached through the grid's parent; with another kind of parent the list
    // stays where it is.
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(grid.Parent())) scroll->ScrollToStart();
}

// Tied to destruction rather than to the close button, so the chosen ball's look is applied
// however the panel goes away. With no ball in the world there is nothing to do.
void BallsStoreManager::OnDestroy() {
    // The lookup relies on the name that FetchingBallGame gives the ball it makes.
    if (engine::GameObject* ball = world().Find(Names::FETCHING_BALL))
        if (auto* throwable = ball->GetComponent<ThrowableBall>()) throwable->InitBall();
}

void BallsStoreManager::ClosePanel() { world().Destroy(gameObject()); }

void BallsStoreManager::HandleAdReward() {
    Utils::Log("BallsStoreManager reward: " + std::to_string(CurrencyRewards::COINS_WATCH_AD_REWARD));
    Granter::grantResource(Resource::COINS, CurrencyRewards::COINS_WATCH_AD_REWARD);
}

} // namespace tolvane
