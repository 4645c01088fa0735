#pragma once
#include "engine/core/Component.h"
#include "engine/input/GestureListener.h"

namespace engine {
class Label;
}

namespace tolvane {

// Shows the last flick, pinch, twist or object tap on a label, so the widget gallery (and its scenarios)
// can see what the gesture recognizer made of a finger's path.
class GestureReadout : public engine::Component, public engine::GestureListener {
public:
    engine::Label* label = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void OnFlick(const engine::FlickGesture& g) override;
    void OnPinch(const engine::PinchGesture& g) override;
    void OnTwist(const engine::TwistGesture& g) override;
    void OnObjectTap(const engine::ObjectTapGesture& g) override;

private:
    void Show(std::string text);
};

} // namespace tolvane
