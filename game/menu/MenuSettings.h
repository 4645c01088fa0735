#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace tolvane {

// The settings panel of the main menu: graphics quality, sound, language and the game reset.
class MenuSettings : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/menuSettingsPanel";
    static constexpr const char* OBJECT_NAME = "MenuSettingsPanel";

    // The two quality buttons; the chosen one is framed (see MarkQuality).
    engine::Button* fastButton = nullptr;
    engine::Button* bestButton = nullptr;

    static MenuSettings* Open(engine::World& world);

    void Start() override;
    void HandleOnFastQuality();
    void HandleOnBestQuality();
    // Debug runs only: puts the dragon back at its home spot.
    void ResetDragonPosition();
    void OnResetGame();
    void ResetGame();
    void Close();

private:
    void MarkQuality();
    void Build();
};

} // namespace tolvane
