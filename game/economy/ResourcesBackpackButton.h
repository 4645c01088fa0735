#pragma once
#include "engine/core/Component.h"

#include <string>

namespace engine {
class SoundPlayer;
}

namespace tolvane {

// The HUD's backpack button: opens the backpack on the wallet.
class ResourcesBackpackButton : public engine::Component {
public:
    std::string backpack = "ui/backpack";
    std::string buttonFeedback;
    engine::SoundPlayer* audioSource = nullptr;

    void OpenBackpack();
};

} // namespace tolvane
