/*
 * Fills the dragon's card from DragonMemory in one pass. Refresh reads progress and stage once,
 * turns progress into a growth percentage, and uses that for the growth label and for the weight
 * and height within the stage's range. It runs when the panel is enabled, so later changes in
 * memory appear only at the next Refresh.
 */
#include "game/pet/DragonInformationPanel.h"

#include "engine/assets/Assets.h"
#include "engine/i18n/NumberFormat.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/GameClock.h"
#include "game/core/PlayerText.h"
#include "game/core/Utils.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/DragonMath.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonParams.h"

#include <cmath>
#include <cstdio>

namespace tolvane {

// Scales progress to 0..100: with a maximum of 1000, 250 gives 25. Both ends are cut off, and the
// negated test also turns NaN into 0.
float DragonInformationPanel::GrowthPercentage(float progress) {
    if (progress >= DragonParams::MAX_EVOLUTION_PARAM) return 100.0f;
    if (!(progress > 0.0f)) return 0.0f;
    return progress * 100.0f / DragonParams::MAX_EVOLUTION_PARAM;
}

std::string DragonInformationPanel::FormatN2(double value) { return engine::NumberFormat::Decimal(value, 2); }

std::string_view DragonInformationPanel::StadiumPicture() {
    return DragonPortrait::NameOf(DragonMemory::getDragonStadium());
}

void DragonInformationPanel::Refresh() {
    const float progress = DragonMemory::getEvolutionProgress();
    const float growth = GrowthPercentage(progress);
    const DragonStadium stage = DragonMemory::getDragonStadium();
    // Each widget is optional; a null pointer just leaves that entry out.
    if (nameLabel) {
        nameLabel->style.literal = true; // the player's own words, never markup
        nameLabel->SetText(PlayerText::ShownName(DragonMemory::getDragonName()));
    }
    if (generationLabel)
        generationLabel->SetText(Utils::Translate(TextKey("generation")) + " " +
                                 Utils::FormatNumber(DragonMemory::GetGeneration()));
    if (growthBar) growthBar->value = std::clamp(progress, 0.0f, 1000.0f) / 1000.0f;
    if (growthLabel) growthLabel->SetText(engine::NumberFormat::Percent(growth, 2));
    if (stadiumLabel) stadiumLabel->SetText(DragonMemory::GetDragonStadiumTranslation());
    // The previous picture stays when the sprite cannot be loaded.
    if (stadiumImage)
        if (auto sprite = engine::Assets::LoadSprite(StadiumPicture())) stadiumImage->Icon(sprite->texture);
    if (ageLabel) ageLabel->SetText(DragonMemory::GetDragonAgeString(DragonMemory::GetAgeMs(GameClock::GetTime())));
    // Growth picks a point between the stage's limits. A teen at 25 percent gets 750 + 1250 * 25 /
    // 100 = 1062.5, rounded to the even 1062 kilograms, and 1.5 + 1.5 * 25 / 100 = 1.875, rounded
    // to 2 metres.
    const MinMax weight = DragonMemory::GetStadiumMinMaxWeight(stage);
    const MinMax height = DragonMemory::GetStadiumMinMaxHeight(stage);
    if (weightLabel)
        weightLabel->SetText(
            engine::NumberFormat::Measure(DragonMath::GetWeight(weight.min, weight.max, growth, 1.0f), 2, "kilogram"));
    if (heightLabel)
        heightLabel->SetText(
            engine::NumberFormat::Measure(DragonMath::GetHeight(height.min, height.max, growth), 2, "meter"));
    // A food factor of 1 leaves BMI_PERFECT_VALUE, 21.5, unchanged.
    if (bmiLabel) bmiLabel->SetText(FormatN2(DragonMath::GetBMI2(1.0f)));
}

} // namespace tolvane
