#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <cstdint>

namespace engine {
class Button;
class Widget;
}

namespace tolvane {

class RadialProgressBar;

// A button with a cool-down shown as a filling ring, on the wall clock; a pause of the app
// moves the end of the cool-down by the paused span. The base of the runner's power-ups.
class RadialDelayedButton : public engine::Component {
public:
    engine::Color disabledColor = engine::Color::FromRgba(0x787878FF);
    engine::Color enabledColor = engine::Color::FromRgba(0xFFFFFFFF);
    RadialProgressBar* progressBar = nullptr;
    engine::Button* button = nullptr;
    engine::Widget* image = nullptr;
    float udpatedDurationSeconds = 0.0f;
    int64_t updatedDelay = 0; // ms
    int64_t lastUseTimestamp = 0;
    int64_t pauseTimestamp = 0;

    virtual void OnButtonAction() = 0;
    virtual float GetUpgradedDurationInSeconds() = 0;
    virtual int64_t GetUpgradedActionDelay() = 0;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { OnPause(paused); }
    // A pause (the app leaving the screen, a pause panel) stops the cool-down; pauses may overlap,
    // and the cool-down moves on by the span from the first pause to the last resume.
    void OnPause(bool paused);
    // The player's press: starts the cool-down again and runs the action.
    void OnTap();

    bool IsEnabled() const { return enabled_; }

private:
    void SetButtonEnabled(bool on);
    bool enabled_ = false;
    int pauses_ = 0;
};

} // namespace tolvane
