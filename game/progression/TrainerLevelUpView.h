#pragma once
#include "engine/ui/Panel.h"

#include <functional>

namespace engine {
class Button;
class FillBar;
class Label;
} // namespace engine

namespace tolvane {

// The card shown when the trainer gains a level: the new level, the experience
// towards the next one, and a button that closes it.
class TrainerLevelUpView : public engine::Panel {
public:
    explicit TrainerLevelUpView(std::function<void()> onClose);

    const engine::Label& levelLabel() const { return *levelLabel_; }
    const engine::Label& valuesLabel() const { return *valuesLabel_; }
    const engine::FillBar& expBar() const { return *expBar_; }
    engine::Button& okButton() { return *okButton_; }

private:
    engine::Label* levelLabel_ = nullptr;
    engine::Label* valuesLabel_ = nullptr;
    engine::FillBar* expBar_ = nullptr;
    engine::Button* okButton_ = nullptr;
};

} // namespace tolvane
