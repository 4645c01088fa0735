#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

namespace tolvane {

// The device's back key in a scene whose own rules say nothing about it: it runs the scene's
// back action, or else goes back where the player came from. Scenes with a rule of their own
// (the main menu quits, the home fades to the menu, the egg pauses) answer the key themselves.
class BackKeyReturn : public engine::Component {
public:
    // The scene's own way back (its back button's action); empty: where the player came from.
    AdditionalAction onBack;

    void Start() override;
    void Update() override;

    static BackKeyReturn& AddTo(engine::World& world, AdditionalAction onBack = {});
};

} // namespace tolvane
