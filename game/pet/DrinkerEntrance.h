#pragma once
#include "game/core/AdditionalAction.h"
#include "game/pet/AreaEntranceBase.h"

namespace tolvane {

// The water trough's entrance. The drinker hides the button while the dragon
// drinks and shows it again afterwards.
class DrinkerEntrance : public AreaEntranceBase {
public:
    // Makes the scene's drinker drink.
    AdditionalAction drinker;

    void OnActivationButtonClick() override;
    void ShowButton() {
        AreaEntranceBase::ShowButton();
        ApplyVisibility();
    }
    void HideButton() { RemoveButton(); }
};

} // namespace tolvane
