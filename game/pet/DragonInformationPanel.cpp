#include "game/pet/DragonInformationPanel.h"

#include "engine/assets/Assets.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/GameClock.h"
#include "game/core/Utils.h"
#include "game/pet/DragonMath.h"
#include "game/pet/DragonMemory.h"

#include <cmath>
#include <cstdio>

namespace tolvane {

float DragonInformationPanel::GrowthPercentage(float progress) {
    if (progress >= 1000.0f) return 100.0f;
    if (!(progress > 0.0f)) return 0.0f;
    return progress * 100.0f / 1000.0f;
}

std::string DragonInformationPanel::FormatN2(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(value));
    std::string digits(buf);
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return (value < 0 && std::fabs(value) >= 0.005 ? "-" : "") + grouped + digits.substr(dot);
}

const char* DragonInformationPanel::StadiumPicture() {
    switch (DragonMemory::getDragonStadium()) {
    case DragonStadium::TEEN: return "ui-dragon-teen";
    case DragonStadium::ADULT:
    case DragonStadium::ADULT_WITH_EGG: return "ui-dragon";
    default: return "ui-dragon-baby";
    }
}

void DragonInformationPanel::Refresh() {
    const float progress = DragonMemory::getEvolutionProgress();
    const float growth = GrowthPercentage(progress);
    const DragonStadium stage = DragonMemory::getDragonStadium();
    if (nameLabel) nameLabel->SetText(DragonMemory::getDragonName());
    if (generationLabel)
        generationLabel->SetText(Utils::Translate(TextKey("generation")) + " " +
                                 std::to_string(DragonMemory::GetGeneration()));
    if (growthBar) growthBar->value = std::clamp(progress, 0.0f, 1000.0f) / 1000.0f;
    if (growthLabel) growthLabel->SetText(FormatN2(growth) + "%");
    if (stadiumLabel) stadiumLabel->SetText(DragonMemory::GetDragonStadiumTranslation());
    if (stadiumImage)
        if (auto sprite = engine::Assets::LoadSprite(StadiumPicture())) stadiumImage->Icon(sprite->texture);
    if (ageLabel) ageLabel->SetText(DragonMemory::GetDragonAgeString(GameClock::GetTime() - DragonMemory::getBirthDate()));
    const MinMax weight = DragonMemory::GetStadiumMinMaxWeight(stage);
    const MinMax height = DragonMemory::GetStadiumMinMaxHeight(stage);
    if (weightLabel) weightLabel->SetText(FormatN2(DragonMath::GetWeight(weight.min, weight.max, growth, 1.0f)) + " Kg");
    if (heightLabel) heightLabel->SetText(FormatN2(DragonMath::GetHeight(height.min, height.max, growth)) + " m");
    if (bmiLabel) bmiLabel->SetText(FormatN2(DragonMath::GetBMI2(1.0f)));
}

} // namespace tolvane
