/*
 * Builds the dresser screen in code and keeps two parallel sets in step: the widgets that are
 * drawn, and the components in the world that stand behind each tab and card. Start lays out a
 * hidden frame; after INIT_DELAY, Init reveals it, fills the tabs, opens the first body part's
 * list and marks the worn items as tried on. A tab's component gets a callback to ChangeList,
 * which throws the cards away and builds new ones. Handlers that act hold weak references and ask
 * DelayedTouch first.
 */
#include "game/care/DresserUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "game/care/DresserRules.h"
#include "game/care/WearableListItem.h"
#include "game/care/WearableTypeListItem.h"
#include "game/care/Wearables.h"
#include "game/care/WearablesMemory.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/CurrencyRewards.h"
#include "game/economy/Granter.h"
#include "game/economy/ShopTile.h"
#include "game/progression/TrainerLock.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

namespace {
// Used for both the grid's cells and the cards, so the two sizes stay equal.
constexpr glm::vec2 kCard{228, 262};

// A round-cornered frame drawn first inside a card or a tab, shown while it is the chosen one.
engine::Panel& Highlight(engine::Widget& on, const std::string& name, uint32_t top, uint32_t bottom, uint32_t edge) {
    auto& h = on.Add<engine::Panel>(name);
    h.transform = RectTransform::Stretch();
    // The frame fills the whole button, so it must let taps through to it.
    h.raycastTarget = false;
    h.color = Color::FromRgb(top);
    h.bottomColor = Color::FromRgb(bottom);
    h.gradient = true;
    h.cornerRadius = 36;
    h.outlineColor = Color::FromRgb(edge);
    h.outlineWidth = 8;
    h.active = false;
    return h;
}
} // namespace

void DresserUI::Start() {
    // Replaces whatever the list held before. The tabs follow this order, and the first entry is
    // the part shown on opening.
    descriptions = {{WearableType::HEAD_DECORATION, "Types/type-head"},
                    {WearableType::NECK_DECORATION, "Types/type-neck"},
                    {WearableType::TAIL_DECORATION, "Types/type-tail"}};
    InitAd();
    Build();
    // Hidden until Init, so the frame is not seen without its tabs and cards.
    if (root_) root_->active = false;
    // The panel may be gone before the quarter second is over, hence the weak reference.
    auto self = Weak(this);
    Invoke(
        [self] {
            if (self) self->Init();
        },
        INIT_DELAY);
}

void DresserUI::Build() {
    auto* element = GetComponent<engine::UiElement>();
    // Without a UI element nothing is built: root_ and both list pointers stay null, and Init,
    // BuildTypeList and ChangeList each check for that.
    if (!element) return;
    auto self = Weak(this);
    auto& root = element->Build<engine::Widget>("dresser-ui");
    root.transform = RectTransform::Stretch();
    root_ = &root;

    auto& home = UiKit::IconButton(root, "DresserClose", "ui-home", UiKit::GREEN, UiKit::GREEN_DARK, 130);
    home.transform = RectTransform::At({0, 0}, {40, 50}, {130, 130});
    home.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->OnClosePanel();
    };
    auto& title = UiKit::Text(root, "dresser-title", Utils::Translate(TextKey("hud/dresser")), 72, 0xFFFFFF);
    title.transform = RectTransform::StretchWidth(0, 50, 110, 200, 200);
    title.shadowed = true;
    title.style.minSize = 40;
    ShopTile::WalletChip(root, "DresserCoins", Resource::COINS, RectTransform::At({0.5f, 0}, {-170, 180}, {300, 76}));
    ShopTile::WalletChip(root, "DresserDiamonds", Resource::DIAMONDS,
                         RectTransform::At({0.5f, 0}, {170, 180}, {300, 76}));

    // The lower half: tabs, then the cards.
    auto& card = root.Add<engine::Panel>("dresser-card");
    card.transform = RectTransform::StretchWidth(1, 30, 860, 20, 20);
    card.transform.pivot = {0, 1};
    card.color = Color::FromRgb(UiKit::CREAM);
    card.bottomColor = Color::FromRgb(UiKit::CREAM_DARK);
    card.gradient = true;
    card.cornerRadius = 56;
    card.outlineColor = Color::FromRgb(0xE0B877);
    card.outlineWidth = 8;
    card.shadowColor = Color(0, 0, 0, 0.35f);
    card.onClick = [] {}; // the 3D dragon behind never sees a tap on the card

    auto& tabs = card.Add<engine::HorizontalLayout>("typesListContent");
    tabs.transform = RectTransform::StretchWidth(0, 24, 150, 24, 24);
    tabs.spacing = 22;
    tabs.mainAlign = engine::LinearLayout::Align::CENTER;
    typesListContent_ = &tabs;

    auto& scroll = card.Add<engine::ScrollView>("dresser-scroll");
    scroll.transform = RectTransform::Stretch(20, 196, 20, 24);
    scroll.clipChildren = true;
    auto& grid = scroll.MakeContent<engine::GridLayout>("werableItemsListContent");
    // Four cards of 228 and three gaps of 14 come to 954, which fits the grid's width of 1000; a
    // fifth column would need 1196. Change the card size, spacing, columns and width together.
    grid.cellSize = kCard;
    grid.spacing = {14, 16};
    grid.columns = 4;
    grid.fitContent = true;
    grid.centerRows = true;
    grid.paddingTop = 8;
    grid.paddingBottom = 16;
    grid.transform.sizeDelta = {1000, 0};
    werableItemsListContent_ = &grid;
}

void DresserUI::Init() {
    if (root_) root_->active = true;
    BuildTypeList();
    // Try-ons from before are dropped and each type starts with its worn item tried on, so
    // DresserRules::Tap on a worn item takes it off instead of wearing it again.
    WearablesMemory::ResetTriedOn();
    for (WearableType type : kWearableTypes) WearablesMemory::TryItem(WearablesMemory::GetSelected(type), type);
}

void DresserUI::BuildTypeList() {
    if (!typesListContent_) return;
    // The components point straight at the tab widgets, so both sets are cleared together, and
    // typeItems_ is emptied so that it keeps no pointer to a destroyed component.
    for (WearableTypeListItem* t : typeItems_) world().Destroy(&t->gameObject());
    typeItems_.clear();
    while (!typesListContent_->Children().empty())
        typesListContent_->RemoveChild(typesListContent_->Children().back().get());
    auto self = Weak(this);
    for (const WearableTypeDescription& d : descriptions) {
        const std::string name = "DresserType-" + std::string(WearableTypeName(d.type));
        auto& tab = typesListContent_->Add<engine::Button>(name);
        tab.transform.sizeDelta = {200, 150};
        tab.Card(Color::FromRgb(0xFFFDF7), 36, Color(0, 0, 0, 0.15f));
        tab.gradient = false;
        tab.outlineColor = Color::FromRgb(0xE8D3B0);
        tab.outlineWidth = 3;
        engine::Panel& chosen = Highlight(tab, name + "-selected", 0xFFE2A8, 0xFFC870, UiKit::ORANGE_DARK);
        UiKit::Icon(tab, name + "-icon", d.iconPathName, 110).transform =
            RectTransform::At({0.5f, 0.5f}, {0, 0}, {110, 110});
        // The tab's component lives on a world object under this one; the widget draws the tab and
        // passes its taps on.
        auto& item = world().CreateObject(name, &transform()).AddComponent<WearableTypeListItem>();
        item.wearableType = d.type;
        item.selectedBackground = &chosen;
        item.actionOnTap = [self](WearableType type) {
            if (self) self->ChangeList(type);
        };
        auto weak = item.Weak(&item);
        // The reference is tested before TryTouch, so a tap on a tab whose component is gone never
        // reaches DelayedTouch.
        tab.onClick = [weak] {
            if (weak && DelayedTouch::TryTouch()) weak->UseType();
        };
        typeItems_.push_back(&item);
    }
    // The diamonds video: its pill and icon go grey while no video is ready.
    auto& video = typesListContent_->Add<engine::Button>("DiamondsAdTypeListItem");
    video.transform.sizeDelta = {200, 150};
    video.Card(Color::FromRgb(UiKit::ORANGE), 36, Color(0, 0, 0, 0.15f));
    video.bottomColor = Color::FromRgb(UiKit::ORANGE_DARK);
    video.gradient = true;
    video.outlineColor = Color(1, 1, 1, 0.6f);
    video.outlineWidth = 4;
    auto& icon = UiKit::Icon(video, "DiamondsAdTypeListItem-icon", "ui-video", 70);
    icon.transform = RectTransform::At({0.5f, 0}, {-36, 16}, {70, 70});
    auto& gem = UiKit::Icon(video, "DiamondsAdTypeListItem-diamond", "icon-diamond", 64);
    gem.transform = RectTransform::At({0.5f, 0}, {38, 18}, {64, 64});
    auto& reward = UiKit::Text(video, "DiamondsAdTypeListItem-count",
                               "+ " + Utils::FormatNumber(CurrencyRewards::DIAMONDS_WATCH_AD_REWARD), 40, 0xFFFFFF);
    reward.transform = RectTransform::StretchWidth(1, -8, 56, 8, 8);
    reward.transform.pivot = {0, 1};
    reward.shadowed = true;
    video.onClick = [self] {
        if (!self || !DelayedTouch::TryTouch()) return;
        FeedbackSound::Button(self->world());
        // WatchAd is inherited; the diamonds are granted in HandleAdReward, not here.
        self->WatchAd();
    };
    // These inherited fields are set anew on each rebuild, because the earlier video tab was
    // removed with the rest of the list.
    videoButton = &video;
    videoIcon = &icon;
    // Opens the first described part, with the head as the fallback for an empty list. It comes
    // after the tabs, since ChangeList also marks the chosen one.
    ChangeList(descriptions.empty() ? WearableType::HEAD_DECORATION : descriptions.front().type);
}

void DresserUI::ChangeList(WearableType type) {
    // shownType_ changes after this check, so it keeps its former value when there is no grid to
    // fill.
    if (!werableItemsListContent_) return;
    shownType_ = type;
    // The cards are rebuilt but the tabs are not, so a tab button whose tap leads here is not
    // removed while its own handler runs.
    for (WearableListItem* item : items_) world().Destroy(&item->gameObject());
    items_.clear();
    engine::Widget& grid = *werableItemsListContent_;
    while (!grid.Children().empty()) grid.RemoveChild(grid.Children().back().get());
    for (const Wearable& w : DresserRules::Sorted(Wearables::GetWearables(type))) {
        const std::string name = "Wearable-" + std::string(WearableIdName(w.id));
        auto& card = grid.Add<engine::Button>(name);
        card.transform.sizeDelta = kCard;
        card.Card(Color::FromRgb(0xFFFDF7), 36, Color(0, 0, 0, 0.16f));
        card.bottomColor = Color::FromRgb(0xFFEBCB);
        card.gradient = true;
        card.outlineColor = Color::FromRgb(0xE8D3B0);
        card.outlineWidth = 3;
        card.pressedScale = 0.96f;
        engine::Panel& chosen = Highlight(card, name + "-selected", 0xE6F9DC, 0xC4EEB2, UiKit::GREEN_DARK);
        UiKit::Icon(card, name + "-image", w.iconPathName, 128).transform =
            RectTransform::At({0.5f, 0}, {0, 22}, {128, 128});

        auto& buy = card.Add<engine::Button>(name + "-buy");
        buy.transform = RectTransform::At({0.5f, 1}, {0, -16}, {196, 74});
        buy.transform.pivot = {0.5f, 1};
        // Half the height of 74, which makes the ends fully round.
        buy.cornerRadius = 37;
        ShopTile::ColourPill(buy, 0x8BE36B, 0x41B64A);
        // A price in any resource other than diamonds gets the coin icon.
        auto& currency = UiKit::Icon(buy, name + "-currency",
                                     w.price.resource == Resource::DIAMONDS ? "icon-diamond" : "icon-coin", 50);
        currency.transform = RectTransform::At({0, 0.5f}, {12, 0}, {50, 50});
        currency.transform.pivot = {0, 0.5f};
        // Created empty: the label is handed to the item below as prizeLabel, and no price is
        // written here.
        auto& price = UiKit::Text(buy, name + "-price", "", 38, 0xFFFFFF);
        price.transform = RectTransform::Stretch(64, 4, 10, 4);
        price.style.minSize = 22;
        price.style.wrap = false;
        price.shadowed = true;

        // The card's component sits on a world object of its own. The pointers set below tie it to
        // the widgets just made, so neither may be replaced without the other.
        engine::GameObject& o = world().CreateObject(name, &transform());
        auto& item = o.AddComponent<WearableListItem>();
        item.wearable = w;
        item.currencyImage = &currency;
        item.buyButtonImage = &buy;
        item.buyButton = &buy;
        item.prizeLabel = &price;
        item.selectedBackground = &chosen;
        engine::Label* lockText = nullptr;
        // The cover has its own tap handler, which leads to the TrainerLock and not to the item.
        engine::Panel& cover = ShopTile::LockCover(card, &lockText);
        cover.cornerRadius = 36;
        auto& lock = world().CreateObject("trainerLock", &o.transform()).AddComponent<TrainerLock>();
        lock.overlay = &cover;
        lock.label = lockText;
        item.trainerLock = &lock;
        auto lockRef = lock.Weak(&lock);
        cover.onClick = [lockRef] {
            if (lockRef && DelayedTouch::TryTouch()) lockRef->OnPress();
        };
        auto weak = item.Weak(&item);
        card.onClick = [weak] {
            if (weak && DelayedTouch::TryTouch()) weak->OnTap();
        };
        // The buy pill is a button inside the card with a handler of its own, so buying and trying
        // on stay separate calls.
        buy.onClick = [weak] {
            if (weak && DelayedTouch::TryTouch()) weak->BuyItem();
        };
        items_.push_back(&item);
    }
    // The scroll position belongs to the former list and could lie past the end of a shorter one.
    // The grid's parent should be the scroll view made in Build; the cast skips the reset if it is
    // not.
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(grid.Parent())) scroll->ScrollToStart();
    // Runs through all the tabs, so the one marked before is cleared and tapping the same tab
    // twice leaves it marked.
    for (WearableTypeListItem* t : typeItems_) {
        if (t->wearableType == type)
            t->Select();
        else
            t->UnSelect();
    }
}

void DresserUI::OnClosePanel() {
    FeedbackSound::Button(world());
    // When PlayFadeOut answers false the scene is loaded directly, so leaving does not depend on
    // the fade.
    if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
}

void DresserUI::HandleAdReward() {
    Utils::Log("DresserUI reward: " + std::to_string(CurrencyRewards::DIAMONDS_WATCH_AD_REWARD));
    // The amount is the constant that the video tab's label shows, so the two change together.
    Granter::grantResource(Resource::DIAMONDS, CurrencyRewards::DIAMONDS_WATCH_AD_REWARD);
}

} // namespace tolvane
