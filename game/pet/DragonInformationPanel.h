#pragma once
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace engine {
class FillBar;
class Label;
class Panel;
}

namespace tolvane {

// The dragon's card in the information panel: name, generation, stage, growth, size and age.
class DragonInformationPanel : public engine::Component {
public:
    engine::Label* nameLabel = nullptr;
    engine::Label* generationLabel = nullptr;
    engine::Label* stadiumLabel = nullptr;
    engine::Label* growthLabel = nullptr;
    engine::Label* heightLabel = nullptr;
    engine::Label* weightLabel = nullptr;
    engine::Label* bmiLabel = nullptr;
    engine::Label* ageLabel = nullptr;
    engine::Panel* stadiumImage = nullptr;
    engine::FillBar* growthBar = nullptr;

    // The percentage of the evolution progress (0..1000) the panel shows.
    static float GrowthPercentage(float progress);
    // Two decimals with the language's digit grouping ("1,234.50", "1.234,50").
    static std::string FormatN2(double value);
    // The picture of the dragon in its current form.
    static std::string_view StadiumPicture();

    void OnEnable() override { Refresh(); }
    void Refresh();
};

} // namespace tolvane
