#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace tolvane {

// Opens and closes the element information panel (which element beats which).
class ElementsPanel : public engine::Component {
public:
    std::string elementsPanelPrefab;
    std::string buttonFeedback = "click";

    void OpenElementsPanel();
    void DestroyPanel();

private:
    engine::Routine DestroyAfter(float seconds);
    engine::WeakRef<engine::GameObject> panel_;
};

} // namespace tolvane
