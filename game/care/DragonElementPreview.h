#pragma once
#include "engine/core/Component.h"
#include "game/care/Elements.h"

namespace engine {
class Panel;
}

namespace tolvane {

class UnknownDragonElementPreview;

// Shows the dragon's element as its icon; a dragon without one gets the question mark instead,
// which lets the player choose, and the icon appears as soon as the choice is made.
class DragonElementPreview : public engine::Component {
public:
    engine::Panel* image = nullptr;
    UnknownDragonElementPreview* unknownDragonElementPreview = nullptr;

    void Start() override;
    void ShowElement(Elements element);
};

} // namespace tolvane
