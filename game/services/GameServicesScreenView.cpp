#include "game/services/GameServicesScreenView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/Utils.h"
#include "game/progression/Achievements.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/LocalGameServices.h"

namespace tolvane {

namespace {
using engine::Color;
using engine::RectTransform;
const Color kInk = Color::FromRgb(0x2E3A4A);
} // namespace

GameServicesScreenView::GameServicesScreenView(const LocalGameServices& services, GameServicesScreen screen,
                                               const std::string& detail, std::function<void()> onClose)
    : Panel("GameServicesScreen") {
    transform = RectTransform::Stretch();
    color = Color(0.08f, 0.1f, 0.14f, 0.6f);
    raycastTarget = true;

    auto& card = Add<engine::Panel>("card");
    card.transform = RectTransform::Stretch(40.0f, 140.0f, 40.0f, 140.0f);
    card.Card(Color::FromRgb(0xF2F6FA), 48.0f);

    const bool achievements = screen == GameServicesScreen::Achievements;
    auto& title = card.Add<engine::Label>(
        "title", Utils::Translate(achievements ? "panel/achievements" : "panel/leaderboards"), 68.0f);
    title.transform = RectTransform::StretchWidth(0, 30.0f, 100.0f, 40.0f, 40.0f);
    title.style.color = kInk;
    auto& player = card.Add<engine::Label>("player", services.PlayerName(), 36.0f);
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
    rows.transform.sizeDelta = {940.0f, 0.0f};
    rows_ = &rows;

    if (achievements) {
        for (const auto& def : services.Definitions()) {
            const auto state = services.Achievement(def.id);
            std::string name;
            for (const Achievement& a : Achievements::GetAchievements())
                if (a.androidId == def.id) name = Utils::Translate(a.title);
            const std::string value = def.totalSteps > 0 ? std::to_string(state.steps) + "/" + std::to_string(def.totalSteps)
                                                         : std::string(state.unlocked ? "1/1" : "0/1");
            AddRow(name, value, state.unlocked);
        }
    } else {
        for (std::string_view id : LeaderboardIds::ALL) {
            if (screen == GameServicesScreen::Leaderboard && id != detail) continue;
            const auto score = services.Score(std::string(id));
            AddRow(Utils::Translate(LeaderboardIds::TitleKey(id)),
                   score.submissions > 0 ? std::to_string(score.best) : Utils::Translate("leaderboard/noScore"), false);
        }
    }

    auto& close = card.Add<engine::Button>("closeButton", Utils::Translate("close"));
    close.transform = RectTransform::At({0.5f, 1.0f}, {0, -36.0f}, {400.0f, 110.0f});
    close.Card(Color::FromRgb(0x3D8BFD), 55.0f);
    close.GetLabel().style.size = 48.0f;
    close.GetLabel().style.color = Color(1, 1, 1, 1);
    close.onClick = std::move(onClose);
    closeButton_ = &close;
}

void GameServicesScreenView::AddRow(const std::string& title, const std::string& value, bool done) {
    auto& row = rows_->Add<engine::Panel>("row");
    row.transform.sizeDelta = {940.0f, 96.0f};
    row.Card(done ? Color::FromRgb(0xDDF5D8) : Color(1, 1, 1, 1), 24.0f, Color(0, 0, 0, 0.08f));
    row.raycastTarget = false;
    auto& name = row.Add<engine::Label>("name", title, 38.0f);
    name.transform = RectTransform::Stretch(28.0f, 0, 260.0f, 0);
    name.style.align = engine::TextAlign::LEFT;
    name.style.color = kInk;
    name.style.minSize = 24.0f;
    auto& amount = row.Add<engine::Label>("value", value, 38.0f);
    amount.transform = RectTransform::At({1, 0.5f}, {-28.0f, 0}, {240.0f, 80.0f});
    amount.style.align = engine::TextAlign::RIGHT;
    amount.style.color = kInk;
    amount.style.minSize = 22.0f;
}

} // namespace tolvane
