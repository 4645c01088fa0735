#include "game/progression/AchievementsPanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/Utils.h"
#include "game/progression/AchievementList.h"
#include "game/progression/AchievementListItem.h"
#include "game/progression/AchievementsMemory.h"

namespace tolvane {

AchievementsPanelView::AchievementsPanelView(std::function<void()> onClose, std::function<void()> onReset)
    : Panel("AchievementsPanel") {
    using engine::Color;
    using engine::RectTransform;
    transform = RectTransform::Stretch();
    color = Color(0, 0, 0, 0.45f);
    raycastTarget = true;

    auto& card = Add<engine::Panel>("card");
    card.transform = RectTransform::Stretch(30.0f, 120.0f, 30.0f, 120.0f);
    card.Card(Color::FromRgb(0xFBE9C9), 56.0f);
    card.outlineColor = Color::FromRgb(0xC99A5B);
    card.outlineWidth = 6.0f;

    auto& title = card.Add<engine::Label>("title", Utils::Translate("panel/achievements"), 72.0f);
    title.transform = RectTransform::StretchWidth(0, 36.0f, 100.0f, 40.0f, 40.0f);
    title.style.color = Color::FromRgb(0x6B4423);

    auto& scroll = card.Add<engine::ScrollView>("scroll");
    scroll.transform = RectTransform::Stretch(30.0f, 160.0f, 30.0f, 190.0f);
    scroll.clipChildren = true;
    auto& list = scroll.MakeContent<engine::VerticalLayout>("listContent");
    list.spacing = 24.0f;
    list.fitContent = true;
    list.crossAlign = engine::LinearLayout::Align::CENTER;
    list.transform.sizeDelta = {AchievementListItem::WIDTH, 0.0f};
    listContent_ = &list;

    auto& close = card.Add<engine::Button>("closeButton", Utils::Translate("close"));
    close.transform = RectTransform::At({onReset ? 0.72f : 0.5f, 1.0f}, {0, -40.0f}, {400.0f, 120.0f});
    close.Card(Color::FromRgb(0x5BB8F5), 60.0f);
    close.GetLabel().style.size = 52.0f;
    close.GetLabel().style.color = Color(1, 1, 1, 1);
    close.onClick = std::move(onClose);
    closeButton_ = &close;

    if (onReset) {
        auto& reset = card.Add<engine::Button>("resetButton", Utils::Translate("panel/resetAchievements"));
        reset.transform = RectTransform::At({0.28f, 1.0f}, {0, -40.0f}, {400.0f, 120.0f});
        reset.Card(Color::FromRgb(0xE5533D), 60.0f);
        reset.GetLabel().style.size = 36.0f;
        reset.GetLabel().style.color = Color(1, 1, 1, 1);
        reset.onClick = std::move(onReset);
        resetButton_ = &reset;
    }
    Refill();
}

void AchievementsPanelView::Refill() {
    while (!listContent_->Children().empty()) listContent_->RemoveChild(listContent_->Children().back().get());
    for (const AchievementDescription& d : AchievementList::Build())
        listContent_->Add<AchievementListItem>(d, AchievementList::Progress(d), AchievementsMemory::IsAchieved(d.id));
}

} // namespace tolvane
