#pragma once
#include "engine/core/Component.h"

#include <string>

namespace tolvane {

// The "choose the body-parts colour" dialog's button: opens the potion grid and closes the dialog.
class PartsDialogButton : public engine::Component {
public:
    std::string buttonFeedback;
    void closeDialog();
};

} // namespace tolvane
