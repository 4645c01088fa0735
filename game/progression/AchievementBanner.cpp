#include "game/progression/AchievementBanner.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/Utils.h"
#include "game/progression/AchievementList.h"
#include "game/progression/AchievementListItem.h"
#include "game/core/UiTheme.h"

#include <algorithm>

namespace tolvane {

namespace {
// The bottom edge rests this far above the screen's bottom: clear of the home button panel
// and of the feeder's food tray, which both rise about 490 units.
constexpr float kBottomGap = 540.0f;
// How far the card rises while it appears (and sinks while it goes).
constexpr float kRise = 60.0f;
constexpr float kHeight = AchievementListItem::HEIGHT + 70.0f;
// Drawn a little smaller than a list entry: a notice, not a panel.
constexpr float kScale = 0.82f;
constexpr float kInSeconds = 0.35f;
constexpr float kOutSeconds = 0.5f;
} // namespace

AchievementBanner::AchievementBanner(const AchievementDescription& d) : Widget("AchievementNotification") {
    using engine::RectTransform;
    transform = RectTransform::At({0.5f, 1}, {0, -kBottomGap + kRise}, {AchievementListItem::WIDTH, kHeight});
    visualScale = kScale;
    // The caption sits on a green pill so it reads over any sky.
    auto& pill = Add<engine::Panel>("captionPill");
    pill.transform = RectTransform::At({0.5f, 0}, {0, 0}, {620.0f, 64.0f});
    pill.Card(engine::Color::FromRgb(UiTheme::GREEN_DARK).WithAlpha(0.95f), 32.0f);
    pill.raycastTarget = false;
    auto& caption = pill.Add<engine::Label>("caption", Utils::Translate("panel/achievementUnlocked"), 42.0f);
    caption.transform = RectTransform::Stretch();
    caption.style.color = engine::Color::FromRgb(UiTheme::WHITE);
    auto& item = Add<AchievementListItem>(d, AchievementList::Progress(d), true);
    item.transform =
        RectTransform::At({0.5f, 0}, {0, 70.0f}, {AchievementListItem::WIDTH, AchievementListItem::HEIGHT});
    item.shadowColor = engine::Color(0, 0, 0, UiTheme::SHADOW_STRONG_ALPHA);
    item_ = &item;
}

void AchievementBanner::Update(float dt) {
    age_ += dt;
    const float in = std::min(age_ / kInSeconds, 1.0f);
    const float eased = 1.0f - (1.0f - in) * (1.0f - in);
    float y = -kBottomGap + kRise * (1.0f - eased);
    float opacity = in;
    float scale = kScale * (0.9f + 0.1f * eased);
    if (hiding_) {
        hideAge_ += dt;
        const float out = std::min(hideAge_ / kOutSeconds, 1.0f);
        y += kRise * out * out;
        opacity *= 1.0f - out;
    }
    transform.anchoredPosition.y = y;
    opacity_ = opacity;
    visualScale = scale;
}

} // namespace tolvane
