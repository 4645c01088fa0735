#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Shown where the game services are missing on the device; its OK button tries to set
// them up and sign in once more, and the panel closes when that attempt has finished.
class GPGServicesMissingPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/gpgServicesMissingPanel";
    static constexpr const char* OBJECT_NAME = "GPGServicesMissingPanel";

    static GPGServicesMissingPanel* Open(engine::World& world);

    void Start() override;
    void OnOkButton();

private:
    bool waiting_ = false;
};

} // namespace tolvane
