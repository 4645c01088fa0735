#pragma once
#include "engine/core/Component.h"
#include "engine/input/GestureListener.h"

namespace tolvane {

// Hands the scene's object taps to whatever tappable thing was hit (or holds the part that was hit).
class TapRouter : public engine::Component, public engine::GestureListener {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectTap(const engine::ObjectTapGesture& tap) override;

private:
    bool listening_ = false;
};

} // namespace tolvane
