#include "game/progression/AchievementBanner.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/Utils.h"
#include "game/progression/AchievementList.h"
#include "game/progression/AchievementListItem.h"

#include <algorithm>

namespace tolvane {

namespace {
constexpr float kTop = 90.0f;
constexpr float kHeight = AchievementListItem::HEIGHT + 70.0f;
} // namespace

AchievementBanner::AchievementBanner(const AchievementDescription& d) : Widget("AchievementNotification") {
    using engine::RectTransform;
    transform = RectTransform::At({0.5f, 0}, {0, -kHeight}, {AchievementListItem::WIDTH, kHeight});
    // The caption sits on a green pill so it reads over any sky.
    auto& pill = Add<engine::Panel>("captionPill");
    pill.transform = RectTransform::At({0.5f, 0}, {0, 0}, {620.0f, 64.0f});
    pill.Card(engine::Color::FromRgb(0x2FA84F).WithAlpha(0.95f), 32.0f);
    pill.raycastTarget = false;
    auto& caption = pill.Add<engine::Label>("caption", Utils::Translate("panel/achievementUnlocked"), 42.0f);
    caption.transform = RectTransform::Stretch();
    caption.style.color = engine::Color(1, 1, 1, 1);
    auto& item = Add<AchievementListItem>(d, AchievementList::Progress(d), true);
    item.transform = RectTransform::At({0.5f, 0}, {0, 70.0f}, {AchievementListItem::WIDTH, AchievementListItem::HEIGHT});
    item.shadowColor = engine::Color(0, 0, 0, 0.35f);
    item_ = &item;
}

void AchievementBanner::Update(float dt) {
    age_ += dt;
    const float in = std::min(age_ / 0.35f, 1.0f);
    const float eased = 1.0f - (1.0f - in) * (1.0f - in);
    float y = -kHeight + (kTop + kHeight) * eased;
    if (hiding_) {
        hideAge_ += dt;
        const float out = std::min(hideAge_ / 0.5f, 1.0f);
        y -= (kTop + kHeight) * out * out;
    }
    transform.anchoredPosition.y = y;
}

} // namespace tolvane
