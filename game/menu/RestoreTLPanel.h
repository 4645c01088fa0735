#pragma once
#include "engine/core/Component.h"
#include "game/menu/RestorePanelRestoring.h"

#include <optional>

namespace engine {
class Label;
class Widget;
}

namespace tolvane {

// The first-edition restore panel: finds the old dragon in its saved-game slot, shows its
// name and age, and brings it into the game when the player confirms.
class RestoreTLPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/restoreTolvanePanel";
    static constexpr const char* OBJECT_NAME = "RestoreTLPanel";
    static constexpr const char* TL_LOADGAME = "Snapshot-0";
    static constexpr const char* onRestoreClip = "level-up";

    engine::Widget* sectionLoading = nullptr;
    engine::Widget* sectionContent = nullptr;
    engine::Widget* sectionNotFound = nullptr;
    engine::Widget* sectionRestored = nullptr;
    engine::Widget* tryAgainLaterPanel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* ageLabel = nullptr;

    // The old dragon's picture: a baby in the colours its snapshot staged.
    static constexpr const char* OLD_DRAGON_PICTURE = "dragon-portrait-first-edition";

    // Opens the panel (or returns the open one).
    static RestoreTLPanel* Open(engine::World& world);
    // Makes the old dragon's picture known to the assets.
    static void RegisterPicture();

    void Start() override;
    void LoadGame();
    // The panel's restore button.
    void RestoreDragon();
    void Close();

private:
    void Build();
    void Show(engine::Widget* section);
    void OnSnapshot(bool holdsDragon);
    void StepLoading();

    engine::Label* loadingLabel_ = nullptr;
    engine::Widget* portraitFrame_ = nullptr;
    std::optional<RestorePanelRestoring> restoring_;
    bool restored_ = false;
};

} // namespace tolvane
