#pragma once
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Widget;
} // namespace engine

namespace tolvane {

// Covers a control until the pet trainer reaches the level it needs; its label
// shows the level ("Lvl 5") and a press only plays the feedback sound.
class TrainerLock : public engine::Component {
public:
    engine::SoundPlayer* buttonFeedbackSource = nullptr;
    std::string buttonFeedback;

    void Start() override { Evaluate(); }
    void OnEnable() override { Evaluate(); }

    int32_t RequiredLevel() const { return requiredLevel_; }
    void SetRequiredLevel(int32_t level) {
        requiredLevel_ = level;
        Evaluate();
    }
    // The lock's object is active exactly while the trainer level is below the required one.
    void Evaluate();
    void OnPress();

    const std::string& LabelText() const { return labelText_; }

    // The lock as drawn over its control (optional): shown with the object, showing the label.
    engine::Widget* overlay = nullptr;
    engine::Label* label = nullptr;

private:
    int32_t requiredLevel_ = 0;
    std::string labelText_;
};

} // namespace tolvane
