#pragma once
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace tolvane {

// Shown once the dragon has hatched: Accept goes on to naming it, Reset starts the egg again.
class NewbornPreviewDialog : public engine::Component {
public:
    static constexpr std::string_view NAME_DIALOG_PREVIEW = "PreviewDialog";
    // The naming panel's template (it creates the dragon and opens the home scene).
    std::string NameDragonPanel = "ui/dragonNamePanel";
    std::string restartSound;

    void handleAcceptButton();
    void handleResetButton();

private:
    engine::Routine ReloadAfter(float seconds);
    bool done_ = false;
};

} // namespace tolvane
