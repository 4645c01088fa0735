/*
 * Builds a full-screen panel with a card holding a title, the player's name, a scrolling list and
 * a close button. The constructor picks the title, then fills the list through AddRow from the
 * achievements, the saved games or the leaderboards. The services are read only during
 * construction, so an open screen is a snapshot and later progress appears when it is built anew.
 * Closing is left to the callback that the caller passes in.
 */
#include "game/services/GameServicesScreenView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/Utils.h"
#include "game/progression/Achievements.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/LocalGameServices.h"
#include "game/core/UiTheme.h"

namespace tolvane {

namespace {
using engine::Color;
using engine::RectTransform;
const Color kInk = Color::FromRgb(UiTheme::SERVICES_INK);
} // namespace

GameServicesScreenView::GameServicesScreenView(const LocalGameServices& services, GameServicesScreen screen,
                                               const std::string& detail, std::function<void()> onClose)
    : Panel("GameServicesScreen") {
    transform = RectTransform::Stretch();
    color = Color::FromRgb(UiTheme::SERVICES_DIM).WithAlpha(UiTheme::DIM_PANEL_ALPHA);
    raycastTarget = true;

    auto& card = Add<engine::Panel>("card");
    card.transform = RectTransform::Stretch(40.0f, 140.0f, 40.0f, 140.0f);
    card.Card(Color::FromRgb(UiTheme::SERVICES_CARD), 48.0f);

    // Leaderboard and Leaderboards share the remaining case: both flags are false for them, here
    // and where the rows are filled.
    const bool achievements = screen == GameServicesScreen::Achievements;
    const bool savedGames = screen == GameServicesScreen::SavedGames;
    const char* titleKey = achievements ? "panel/achievements"
                           : savedGames ? "account/savedGames"
                                        : "panel/leaderboards";
    auto& title = card.Add<engine::Label>("title", Utils::Translate(titleKey), UiTheme::DIALOG_TITLE_SIZE);
    title.transform = RectTransform::StretchWidth(0, 30.0f, 100.0f, 40.0f, 40.0f);
    title.style.color = kInk;
    auto& player = card.Add<engine::Label>("player", services.PlayerName(), UiTheme::LABEL_SIZE);
    player.style.literal = true; // the account's own name, never markup
    player.transform = RectTransform::StretchWidth(0, 120.0f, 50.0f, 40.0f, 40.0f);
    player.style.color = kInk.WithAlpha(0.6f);
    player.style.literal = true;

    auto& scroll = card.Add<engine::ScrollView>("scroll");
    scroll.transform = RectTransform::Stretch(30.0f, 190.0f, 30.0f, 180.0f);
    scroll.clipChildren = true;
    auto& rows = scroll.MakeContent<engine::VerticalLayout>("rows");
    rows.spacing = 12.0f;
    rows.fitContent = true;
    rows.stretchCross = true;
    // The width matches the 940 that AddRow gives each row; the height starts at 0 and is left to
    // fitContent.
    rows.transform.sizeDelta = {940.0f, 0.0f};
    // AddRow appends through this pointer, so it must be set before the first row is added.
    rows_ = &rows;

    if (achievements) {
        for (const auto& def : services.Definitions()) {
            const auto state = services.Achievement(def.id);
            // The title comes from the game's own list, matched by id; an id that is not there
            // leaves the name empty.
            std::string name;
            for (const Achievement& a : Achievements::GetAchievements())
                if (a.androidId == def.id) name = Utils::Translate(a.title);
            // Incremental achievements show the steps held against those needed, so 30 of 50 reads
            // 30/50; a total of 0 marks an achievement without partial progress, which reads 0/1
            // or 1/1.
            const std::string value = def.totalSteps > 0
                                          ? Utils::FormatNumber(state.steps) + "/" + Utils::FormatNumber(def.totalSteps)
                                          : std::string(state.unlocked ? "1/1" : "0/1");
            AddRow(name, value, state.unlocked);
        }
    } else if (savedGames) {
        const auto slots = services.SavedGames();
        for (const SavedGameMetadata& slot : slots) AddRow(slot.name, "", false);
        // An empty list gets one row with a message instead of staying blank.
        if (slots.empty()) AddRow(Utils::Translate("account/noSavedGames"), "", false);
    } else {
        for (std::string_view id : LeaderboardIds::ALL) {
            // A single board is picked by its id in detail; an id that is not in ALL yields no
            // rows.
            if (screen == GameServicesScreen::Leaderboard && id != detail) continue;
            const auto score = services.Score(std::string(id));
            // The two time boards hold milliseconds: shown as a span, as a player reads an age.
            const bool span = id == LeaderboardIds::DRAGON_AGE || id == LeaderboardIds::EXPLORATION_TIME;
            // The submission count, not the value, tells a missing score from a real best of 0.
            const std::string value = score.submissions == 0 ? Utils::Translate("leaderboard/noScore")
                                      : span                 ? Utils::FormatTimestampAsAge(score.best)
                                                             : Utils::FormatNumber(score.best);
            AddRow(Utils::Translate(LeaderboardIds::TitleKey(id)), value, false);
        }
    }

    auto& close = card.Add<engine::Button>("closeButton", Utils::Translate("close"));
    close.transform = RectTransform::At({0.5f, 1.0f}, {0, -36.0f}, {400.0f, 110.0f});
    close.Card(Color::FromRgb(UiTheme::SERVICES_BUTTON), 55.0f);
    close.GetLabel().style.size = 48.0f;
    close.GetLabel().style.color = Color::FromRgb(UiTheme::WHITE);
    close.onClick = std::move(onClose);
    closeButton_ = &close;
}

// Appends one row to rows_; done selects the card's colour, and only achievement rows can pass
// true.
void GameServicesScreenView::AddRow(const std::string& title, const std::string& value, bool done) {
    auto& row = rows_->Add<engine::Panel>("row");
    row.transform.sizeDelta = {940.0f, 96.0f};
    row.Card(done ? Color::FromRgb(UiTheme::SERVICES_DONE) : Color::FromRgb(UiTheme::WHITE), 24.0f,
             Color(0, 0, 0, 0.08f));
    row.raycastTarget = false;
    auto& name = row.Add<engine::Label>("name", title, UiTheme::ROW_TEXT_SIZE);
    name.transform = RectTransform::Stretch(28.0f, 0, 260.0f, 0);
    name.style.align = engine::TextAlign::LEFT;
    name.style.color = kInk;
    name.style.minSize = 24.0f;
    auto& amount = row.Add<engine::Label>("value", value, UiTheme::ROW_TEXT_SIZE);
    amount.transform = RectTransform::At({1, 0.5f}, {-28.0f, 0}, {240.0f, 80.0f});
    amount.style.align = engine::TextAlign::RIGHT;
    amount.style.color = kInk;
    amount.style.minSize = 22.0f;
}

} // namespace tolvane
