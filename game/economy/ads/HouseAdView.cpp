/*
 * Mirrors the house client's current session as a full-screen card. Each LateUpdate asks the
 * client what is showing, then builds, replaces or removes the card to match, and finally copies
 * the session's progress into its widgets. Data flows one way: the view never changes the session,
 * and a tap on the close control goes to the client, whose next answer makes the card disappear.
 * The widget pointers are only meaningful between Open and CloseCard.
 */
#include "game/economy/ads/HouseAdView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/UiElement.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ads/Ads.h"
#include "game/economy/ads/HouseAdFeature.h"
#include "game/economy/ads/HouseAds.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

namespace {
Color Darker(uint32_t rgb, float f) {
    Color c = Color::FromRgb(rgb);
    return Color(c.r * f, c.g * f, c.b * f, 1);
}
} // namespace

void HouseAdView::LateUpdate() {
    HouseAds* house = Ads::House();
    const HouseAdSession* session = house ? house->Showing() : nullptr;
    if (!session) {
        if (card_) CloseCard();
        return;
    }
    // The serial is compared, not the session's address: the client keeps its session in one
    // place, so a card that ends and is followed by another between two frames would look
    // unchanged by address.
    if (!card_ || shown_ != session->serial()) {
        if (card_) CloseCard();
        Open(*session);
    }
    Refresh(*session);
}

void HouseAdView::Open(const HouseAdSession& session) {
    const auto features = HouseAdFeature::All();
    // The remainder keeps the index inside the table whatever number the session was made with.
    const HouseAdFeature& f = features[session.feature() % features.size()];
    engine::GameObject& object = world().CreateObject(CARD_OBJECT, &transform());
    // Held weakly, so the card can also vanish with its world without leaving this reference
    // dangling.
    card_ = object.Weak();
    shown_ = session.serial();

    auto& screen = object.AddComponent<engine::UiElement>().Build<engine::Panel>("house-ad");
    screen.transform = RectTransform::Stretch();
    screen.color = Darker(f.color, 1.0f);
    screen.bottomColor = Darker(f.color, 0.45f);
    screen.gradient = true;
    screen.onClick = [] {}; // a full-screen advertisement takes every touch

    auto& tag = screen.Add<engine::Panel>("house-ad-tag");
    tag.transform = RectTransform::At({0, 0}, {50, 70}, {380, 80});
    tag.color = Color(0, 0, 0, 0.3f);
    tag.cornerRadius = 40;
    tag.raycastTarget = false;
    auto& tagText = UiKit::Text(tag, "house-ad-tag-text", Utils::Translate(TextKey("houseAd/tag")), UiTheme::LABEL_SIZE,
                                UiTheme::WHITE);
    tagText.transform = RectTransform::Stretch(16, 4, 16, 4);

    auto& glow = screen.Add<engine::Panel>("house-ad-glow");
    glow.raycastTarget = false;
    glow.transform = RectTransform::At({0.5f, 0}, {0, 360}, {620, 620});
    glow.transform.pivot = {0.5f, 0};
    glow.color = Color(1, 1, 1, 0.18f);
    // Half of the 620 side, which rounds the square into a circle.
    glow.cornerRadius = 310;
    auto& icon = UiKit::Icon(screen, "house-ad-icon", f.icon, 440);
    icon.transform = RectTransform::At({0.5f, 0}, {0, 450}, {440, 440});
    icon.transform.pivot = {0.5f, 0};

    auto& title =
        UiKit::Text(screen, "house-ad-title", Utils::Translate(f.titleKey), UiTheme::DISPLAY_SIZE, UiTheme::WHITE);
    title.shadowed = true;
    title.transform = RectTransform::At({0.5f, 0}, {0, 1060}, {980, 240});
    title.transform.pivot = {0.5f, 0};
    auto& body = UiKit::Text(screen, "house-ad-body", Utils::Translate(f.bodyKey), UiTheme::LEAD_SIZE, UiTheme::WHITE);
    body.transform = RectTransform::At({0.5f, 0}, {0, 1310}, {900, 260});
    body.transform.pivot = {0.5f, 0};

    const bool rewarded = session.kind() == HouseAdSession::Kind::REWARDED;
    auto& ring = screen.Add<engine::RadialFill>("house-ad-ring");
    ring.transform = RectTransform::At({1, 0}, {-50, 60}, {130, 130});
    ring.thickness = 14;
    ring.trackColor = Color(1, 1, 1, 0.25f);
    ring.fillColor = Color(1, 1, 1, 0.95f);
    // The raw pointers kept here and below point into the card's own widget tree; Refresh writes
    // through them and CloseCard must clear them.
    ring_ = &ring;
    auto& close = screen.Add<engine::Button>("house-ad-close");
    close.transform = RectTransform::At({1, 0}, {-60, 70}, {110, 110});
    close.color = Color(0, 0, 0, UiTheme::SHADOW_STRONG_ALPHA);
    close.gradient = false;
    close.cornerRadius = 55;
    close.shadowColor = Color(0, 0, 0, 0);
    close.GetLabel().style.size = 56;
    // The client is looked up at tap time because it may have been replaced since the card was
    // built. Close only ends the session; the next LateUpdate finds nothing showing and removes
    // the card.
    close.onClick = [] {
        if (HouseAds* h = Ads::House()) h->Close();
    };
    close_ = &close;

    auto& track = screen.Add<engine::FillBar>("house-ad-progress");
    track.transform = RectTransform::At({0.5f, 1}, {0, -250}, {800, 44});
    track.transform.pivot = {0.5f, 1};
    track.trackColor = Color(0, 0, 0, 0.25f);
    track.fillColor = Color(1, 1, 1, 0.95f);
    track.fillBottomColor = Color::FromRgb(UiTheme::WARM_TILE_DARK);
    bar_ = &track;

    auto& counter = UiKit::Text(screen, "house-ad-counter", "", UiTheme::BODY_SIZE, UiTheme::WHITE);
    counter.shadowed = true;
    counter.transform = RectTransform::At({0.5f, 1}, {0, -120}, {900, 100});
    counter.transform.pivot = {0.5f, 1};
    counter_ = &counter;
    (void)rewarded;
}

void HouseAdView::Refresh(const HouseAdSession& s) {
    const bool rewarded = s.kind() == HouseAdSession::Kind::REWARDED;
    const bool closable = s.CanClose();
    // Ring and bar show the same fraction: 2 s into a rewarded card gives 2 / 5 = 0.4.
    if (ring_) ring_->value = static_cast<float>(s.Progress());
    if (bar_) bar_->value = static_cast<float>(s.Progress());
    if (close_) {
        close_->interactable = closable;
        // A rewarded card offers skipping until its reward is earned, then the closing symbol. An
        // interstitial at 1.2 s shows "2" on a disabled button, and the symbol from 3 s on.
        if (rewarded && !s.rewardEarned())
            close_->SetLabel(Utils::Translate(TextKey("houseAd/skip")));
        else
            close_->SetLabel(closable ? "\xC3\x97" : std::to_string(s.SecondsLeft()));
        close_->GetLabel().style.size = rewarded && !s.rewardEarned() ? 30 : 56;
    }
    if (counter_) {
        // Stays empty for an interstitial that can be closed, which wipes the last countdown text.
        std::string text;
        if (rewarded)
            text = s.rewardEarned() ? Utils::Translate(TextKey("houseAd/rewardEarned"))
                                    : Utils::FormatTranslation(TextKey("houseAd/rewardIn"), s.SecondsLeft());
        else if (!closable)
            text = Utils::FormatTranslation(TextKey("houseAd/closeIn"), s.SecondsLeft());
        counter_->SetText(text);
    }
}

// Forgets the card and everything that pointed into it. Serials start at 1, so a shown_ of 0
// matches no session.
void HouseAdView::CloseCard() {
    if (engine::GameObject* o = card_.get()) world().Destroy(o);
    card_.reset();
    shown_ = 0;
    close_ = nullptr;
    counter_ = nullptr;
    ring_ = nullptr;
    bar_ = nullptr;
}

} // namespace tolvane
