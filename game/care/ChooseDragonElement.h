#pragma once
#include "engine/core/Component.h"
#include "game/care/Elements.h"
#include "game/core/AdditionalAction.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class Widget;
}

namespace tolvane {

class DragonElement;

// The element dialog: six elements to pick from (poison is not offered); the close button
// stays off until one is picked, and closing stores the choice on the battle record.
class ChooseDragonElement : public engine::Component {
public:
    // The six element slots, in order, and the close button (scene content).
    std::vector<engine::Widget*> panelTemplates;
    engine::Button* closeButton = nullptr;
    std::string buttonFeedback;
    AdditionalAction actionOnClosePanel;
    // Builds one item into a slot; set by the dialog's template.
    std::function<DragonElement*(ChooseDragonElement&, Elements, engine::Widget& slot)> dragonElementPrefab;

    std::map<Elements, DragonElement*> elementComponents;
    std::map<Elements, std::string> elementSounds;
    Elements selectedElement = Elements::NONE;

    // The elements the dialog offers, in order.
    static std::vector<Elements> OfferedElements();

    void Start() override;
    void OnSelectItem(Elements element);
    // The close button: stores the element and closes once the feedback has played.
    void closeDialog();

private:
    void FillPanels();
    engine::Routine CloseAfter(float seconds);
    bool closing_ = false;
};

} // namespace tolvane
