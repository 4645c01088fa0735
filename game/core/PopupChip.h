#pragma once
#include "engine/ui/Panel.h"

#include <string>

namespace engine {
class Label;
}

namespace tolvane {

// The rounded chip of a short pop-up ("x 3" with an icon, "+50"): pops in, and
// when told to hide floats up and fades out.
class PopupChip : public engine::Panel {
public:
    // Where the chips rest, from the top of the screen: a grant's, and under it the trainer's.
    static constexpr float RESOURCE_Y = 620.0f, TRAINER_Y = 780.0f, HEIGHT = 130.0f;

    PopupChip(std::string name, const std::string& iconName, const std::string& text, engine::Color accent,
              float y = RESOURCE_Y);

    void Hide() { hiding_ = true; }
    bool hidingNow() const { return hiding_; }
    const engine::Label& textLabel() const { return *label_; }

    void Update(float dt) override;

private:
    engine::Label* label_ = nullptr;
    engine::Panel* icon_ = nullptr;
    float age_ = 0.0f;
    float hideAge_ = 0.0f;
    bool hiding_ = false;
    float y_;
};

} // namespace tolvane
