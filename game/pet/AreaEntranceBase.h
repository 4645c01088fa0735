#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>
#include <string_view>

namespace tolvane {

class HomeActions;

// A trigger zone around a spot of the home scene: while the dragon stands in it
// an activation button offers the spot's action; the button hides while the dragon sleeps.
class AreaEntranceBase : public engine::Component {
public:
    static constexpr std::string_view ACTIVATION_BUTTON_NAME = "AreaEntranceActivationButton";

    // The button template (scene content).
    std::string activationButton;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // An object entered or left the zone (the physics layer's trigger callbacks end here).
    void OnObjectEnter(engine::GameObject& other);
    void OnObjectExit(engine::GameObject& other);

    // The spot's action, bound to the activation button.
    virtual void OnActivationButtonClick() = 0;
    // A press of the button that the shared tap guard refused (most entrances ignore it).
    virtual void OnBlockedClick() {}

    // The live activation button, or nullptr.
    engine::GameObject* ActivationButton() const { return button_.get(); }
    bool isSleeping() const { return isSleeping_; }

protected:
    void ShowButton();
    void RemoveButton();
    void ApplyVisibility();
    // The home HUD, or nullptr outside the home scene.
    HomeActions* FindHomeActions() const;

private:
    engine::WeakRef<engine::GameObject> button_;
    bool isSleeping_ = false;
};

} // namespace tolvane
