/*
 * Builds the level-up card once, in the constructor, from the trainer's state at that moment;
 * nothing here refreshes it afterwards. The view keeps plain pointers to four of the widgets for
 * its accessors. Closing is left to the owner's callback, which the ok button runs.
 */
#include "game/progression/TrainerLevelUpView.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "game/core/ParchmentCard.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/TrainerDisplay.h"
#include "game/core/UiTheme.h"

#include <algorithm>

namespace tolvane {

TrainerLevelUpView::TrainerLevelUpView(std::function<void()> onClose) : Panel("TrainerLevelUpPanel") {
    using engine::Color;
    using engine::RectTransform;
    ParchmentCard::Dim(*this);
    auto& card = ParchmentCard::Card(*this, RectTransform::At({0.5f, 0.5f}, {0, 0}, {900.0f, 900.0f}));
    ParchmentCard::Title(card, "panel/trainerLevelUp", 68.0f, 50.0f, 110.0f).style.minSize = 40.0f;

    auto& medal = card.Add<engine::Panel>("medal");
    medal.transform = RectTransform::At({0.5f, 0}, {0, 190.0f}, {300.0f, 300.0f});
    medal.gradient = true;
    // The radius of 150 is half the medal's 300 side, which rounds the square into a disc.
    medal.Card(Color::FromRgb(UiTheme::PROGRESS), 150.0f, Color(0, 0, 0, 0.3f));
    medal.bottomColor = Color::FromRgb(UiTheme::PROGRESS_DARK);
    medal.gradient = true;
    medal.outlineColor = Color(1, 1, 1, 0.9f);
    medal.outlineWidth = 8.0f;
    medal.raycastTarget = false;
    // Read once and used for both the medal's number and the text below it, so the two agree.
    const int32_t level = PetTrainer::GetTrainerLevel();
    auto& number = medal.Add<engine::Label>("number", std::to_string(level), 140.0f);
    number.transform = RectTransform::Stretch();
    number.style.color = Color::FromRgb(UiTheme::WHITE);
    number.shadowed = true;

    auto& levelText = card.Add<engine::Label>("TrainerLevelLabel", TrainerDisplay::LevelText(level), 56.0f);
    levelText.transform = RectTransform::StretchWidth(0, 510.0f, 80.0f, 40.0f, 40.0f);
    levelText.style.color = Color::FromRgb(UiTheme::INK);
    levelLabel_ = &levelText;

    const int32_t exp = PetTrainer::GetTrainerExp();
    const int32_t threshold = PetTrainer::GetNextLevelExpThreshold();
    auto& bar = card.Add<engine::FillBar>("ExpBar");
    bar.transform = RectTransform::StretchWidth(0, 610.0f, 50.0f, 100.0f, 100.0f);
    // A threshold of 0 gives an empty bar instead of a division by zero. With 68 of 976 the bar
    // stands at about 0.07, and experience beyond the threshold is held at a full bar.
    bar.value = threshold > 0 ? std::clamp(float(exp) / float(threshold), 0.0f, 1.0f) : 0.0f;
    bar.fillColor = Color::FromRgb(UiTheme::EXPERIENCE);
    bar.fillBottomColor = Color::FromRgb(UiTheme::EXPERIENCE_DARK);
    expBar_ = &bar;
    auto& values = card.Add<engine::Label>("ValuesLabel", TrainerDisplay::ExpText(exp, threshold), 40.0f);
    values.transform = RectTransform::StretchWidth(0, 664.0f, 56.0f, 100.0f, 100.0f);
    values.style.color = Color::FromRgb(UiTheme::INK).WithAlpha(0.8f);
    valuesLabel_ = &values;

    auto& ok = ParchmentCard::Button(card, "okButton", "ok",
                                     RectTransform::At({0.5f, 1.0f}, {0, -40.0f}, {400.0f, 120.0f}), UiTheme::GREEN);
    // The button takes over the callback, so onClose must not be used after this line.
    ok.onClick = std::move(onClose);
    okButton_ = &ok;
}

} // namespace tolvane
