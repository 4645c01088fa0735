/*
 * Lays out a dimmed card with a scrolling list and its buttons, then fills the list. The callbacks
 * come from the owner, and an empty onReset both removes the reset button and centres the close
 * button. Refill can be called again whenever the stored progress has changed.
 */
#include "game/progression/AchievementsPanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/ParchmentCard.h"
#include "game/progression/AchievementList.h"
#include "game/progression/AchievementListItem.h"
#include "game/progression/AchievementsMemory.h"
#include "game/core/UiTheme.h"

namespace tolvane {

AchievementsPanelView::AchievementsPanelView(std::function<void()> onClose, std::function<void()> onReset)
    : Panel("AchievementsPanel") {
    using engine::RectTransform;
    ParchmentCard::Dim(*this);
    auto& card = ParchmentCard::Card(*this, RectTransform::Stretch(30.0f, 120.0f, 30.0f, 120.0f));
    ParchmentCard::Title(card, "panel/achievements", UiTheme::TITLE_SIZE, 36.0f, 100.0f);

    auto& scroll = card.Add<engine::ScrollView>("scroll");
    scroll.transform = RectTransform::Stretch(30.0f, 160.0f, 30.0f, 190.0f);
    scroll.clipChildren = true;
    auto& list = scroll.MakeContent<engine::VerticalLayout>("listContent");
    list.spacing = 24.0f;
    list.fitContent = true;
    list.crossAlign = engine::LinearLayout::Align::CENTER;
    list.transform.sizeDelta = {AchievementListItem::WIDTH, 0.0f};
    listContent_ = &list;

    // With a reset button the two sit at 0.28 and 0.72, each 0.22 from the middle; alone, close
    // takes 0.5. onReset is tested here and below before it is moved from, as a moved-from
    // function can't be relied on to tell.
    auto& close = ParchmentCard::Button(
        card, "closeButton", "close", RectTransform::At({onReset ? 0.72f : 0.5f, 1.0f}, {0, -40.0f}, {400.0f, 120.0f}),
        UiTheme::BLUE);
    close.onClick = std::move(onClose);
    closeButton_ = &close;

    if (onReset) {
        auto& reset = ParchmentCard::Button(card, "resetButton", "panel/resetAchievements",
                                            RectTransform::At({0.28f, 1.0f}, {0, -40.0f}, {400.0f, 120.0f}),
                                            UiTheme::RED_DARK, UiTheme::LABEL_SIZE);
        reset.onClick = std::move(onReset);
        resetButton_ = &reset;
    }
    // Has to come after listContent_ is set, since Refill dereferences it.
    Refill();
}

void AchievementsPanelView::Refill() {
    while (!listContent_->Children().empty()) listContent_->RemoveChild(listContent_->Children().back().get());
    // Counters and flags are read as each item is made, so a reset must be followed by another
    // Refill to show.
    for (const AchievementDescription& d : AchievementList::Build())
        listContent_->Add<AchievementListItem>(d, AchievementList::Progress(d), AchievementsMemory::IsAchieved(d.id));
}

} // namespace tolvane
