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
    PopupChip(std::string name, const std::string& iconName, const std::string& text, engine::Color accent,
              float y = 620.0f);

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
