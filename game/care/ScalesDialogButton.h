#pragma once
#include "engine/core/Component.h"

#include <string>

namespace tolvane {

// The "choose the scales colour" dialog's button: opens the potion grid and closes the dialog.
class ScalesDialogButton : public engine::Component {
public:
    std::string buttonFeedback;
    void closeDialog();
};

} // namespace tolvane
