/*
 * Builds a whole achievement row in the constructor: medal and icon on the left, texts, progress
 * bar and rewards beside them, a tick in the top right corner. The counter and the achieved flag
 * come from the caller and are used once, so a later change in the stats does not reach a row that
 * already exists. Where a picture lookup yields the white texture, a plain coloured card is drawn
 * in its place.
 */
#include "game/progression/AchievementListItem.h"

#include "engine/ui/FillBar.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "game/core/IconSource.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/RewardListItem.h"
#include "game/progression/AchievementList.h"
#include "game/progression/Achievements.h"
#include "game/core/UiTheme.h"

#include <algorithm>

namespace tolvane {

namespace {
using engine::Color;
using engine::RectTransform;

// The medal colours drawn around the icon when the border picture is not there.
Color GradeColor(AchievementGrade grade) {
    switch (grade) {
    case AchievementGrade::BRONZE: return Color::FromRgb(UiTheme::BRONZE);
    case AchievementGrade::SILVER: return Color::FromRgb(UiTheme::SILVER);
    case AchievementGrade::GOLD: return Color::FromRgb(UiTheme::GOLD);
    case AchievementGrade::NONE: break;
    }
    // NONE breaks out of the switch to here and gets a fully transparent colour.
    return Color(0, 0, 0, 0);
}

constexpr float kIcon = 170.0f;
constexpr float kPad = 24.0f;
const Color kInk = Color::FromRgb(UiTheme::INK);
} // namespace

AchievementListItem::AchievementListItem(const AchievementDescription& d, int32_t counter, bool achieved)
    : Panel("AchievementListItem"), description_(d) {
    transform.sizeDelta = {WIDTH, HEIGHT};
    Card(Color::FromRgb(UiTheme::CREAM), UiTheme::ROW_RADIUS);
    outlineColor = Color::FromRgb(UiTheme::ROW_EDGE);
    outlineWidth = 4.0f;
    raycastTarget = false;

    // Icon inside its grade border (the border is hidden for achievements without a grade).
    const auto borderName = Achievements::GetAchievementGradeBorder(d.grade);
    auto& border = Add<Panel>("border");
    border.transform = RectTransform::At({0, 0}, {kPad, kPad}, {kIcon + 20.0f, kIcon + 20.0f});
    border.raycastTarget = false;
    if (borderName) {
        const engine::TextureHandle picture = IconSource::Find(*borderName);
        // The white texture counts as "no picture". The fallback card's radius is half its 190
        // side, which makes it a round disc in the medal colour.
        if (picture != engine::kWhiteTexture)
            border.Icon(picture);
        else
            border.Card(GradeColor(d.grade), (kIcon + 20.0f) / 2, Color(0, 0, 0, UiTheme::SHADOW_ALPHA));
        border_ = &border;
    } else {
        border.active = false;
    }
    auto& icon = Add<Panel>("icon");
    // The border is 20 units larger than the icon, so an inset of 10 on each side centres the icon
    // in it.
    icon.transform = RectTransform::At({0, 0}, {kPad + 10.0f, kPad + 10.0f}, {kIcon, kIcon});
    icon.raycastTarget = false;
    const engine::TextureHandle iconPicture = IconSource::Find(d.iconSprite);
    if (iconPicture != engine::kWhiteTexture)
        icon.Icon(iconPicture);
    else
        icon.Card(Color::FromRgb(UiTheme::ICON_DISC), kIcon / 2, Color(0, 0, 0, 0));

    // Padding, border and a gap: 24 + 190 + 24 puts the text column at 238.
    const float textLeft = kPad * 2 + kIcon + 20.0f;
    auto& title = Add<engine::Label>("titleLabel", d.title, UiTheme::ROW_TITLE_SIZE);
    // The extra 90 units keep a long title clear of the 72-unit tick at the right end.
    title.transform = RectTransform::At({0, 0}, {textLeft, kPad}, {WIDTH - textLeft - kPad - 90.0f, 60.0f});
    title.style.align = engine::TextAlign::LEFT;
    title.style.color = kInk;
    title.style.minSize = 30.0f;
    titleLabel_ = &title;

    auto& description = Add<engine::Label>("descriptionLabel", d.description, UiTheme::CAPTION_SIZE);
    description.transform = RectTransform::At({0, 0}, {textLeft, kPad + 62.0f}, {WIDTH - textLeft - kPad, 80.0f});
    description.style.align = engine::TextAlign::LEFT;
    description.style.valign = engine::TextVAlign::TOP;
    description.style.color = kInk.WithAlpha(0.8f);
    description.style.minSize = 24.0f;
    descriptionLabel_ = &description;

    // Progress: the counter against the threshold; the counter may be past it.
    auto& bar = Add<engine::FillBar>("progressFill");
    // The bar stops 200 units short of the right padding to leave room for the 190-unit counter
    // text.
    bar.transform = RectTransform::At({0, 0}, {textLeft, kPad + 150.0f}, {WIDTH - textLeft - kPad - 200.0f, 44.0f});
    // A threshold of zero or less gives a full bar and avoids dividing by zero. Otherwise the
    // share is held between 0 and 1: 3 of 10 fills 0.3, 15 of 10 fills 1, while the counter text
    // still gets the unclamped 15.
    bar.value = d.valueToAchieve > 0 ? std::clamp(float(counter) / float(d.valueToAchieve), 0.0f, 1.0f) : 1.0f;
    // The colour follows the achieved flag, not the fill: a full bar that is not marked achieved
    // keeps its usual colour.
    if (achieved) {
        bar.fillColor = achievementDoneColor;
        bar.fillBottomColor = achievementDoneColor;
    }
    progressFill_ = &bar;
    auto& counterText = Add<engine::Label>("progressCounter", AchievementList::ProgressText(counter, d.valueToAchieve),
                                           UiTheme::CAPTION_SIZE);
    counterText.transform = RectTransform::At({1, 0}, {-kPad, kPad + 146.0f}, {190.0f, 52.0f});
    counterText.style.color = kInk;
    counterText.style.minSize = 20.0f;
    progressCounter_ = &counterText;

    auto& check = Add<Panel>("checkImage");
    check.transform = RectTransform::At({1, 0}, {-kPad, kPad}, {72.0f, 72.0f});
    check.raycastTarget = false;
    const engine::TextureHandle tickPicture = IconSource::Find("icon-check");
    if (tickPicture != engine::kWhiteTexture) {
        check.Icon(tickPicture);
    } else {
        check.Card(achievementDoneColor, 36.0f, Color(0, 0, 0, UiTheme::SHADOW_ALPHA));
        auto& tick = check.Add<engine::Label>("tick", "OK", 30.0f);
        tick.transform = RectTransform::Stretch();
        tick.style.color = Color::FromRgb(UiTheme::WHITE);
    }
    // The tick is built for every row and only switched on or off, so checkImage_ is set either
    // way and checkShown can read its state from here.
    check.active = achieved;
    checkImage_ = &check;

    auto& rewards = Add<engine::HorizontalLayout>("rewardsList");
    rewards.transform = RectTransform::At({0, 0}, {textLeft, kPad + 206.0f}, {WIDTH - textLeft - kPad, 72.0f});
    rewards.spacing = 16.0f;
    rewards.crossAlign = engine::LinearLayout::Align::CENTER;
    // A done row keeps an empty list: its rewards are no longer shown, but rewardsList_ still
    // points to a widget.
    if (!achieved) {
        const auto& configs = ResourceCatalogue::Default();
        for (const ResourceRequirement& r : d.reward)
            rewards.Add<RewardListItem>(r.resource, r.quantity, ResourceCatalogue::Find(configs, r.resource).sprite);
    }
    rewardsList_ = &rewards;
}

bool AchievementListItem::checkShown() const { return checkImage_->active; }

} // namespace tolvane
