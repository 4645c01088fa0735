#pragma once
#include "engine/core/Component.h"

#include <string>

namespace tolvane {

// The "tap the egg to help it hatch" dialog's button: closes the dialog once its sound has played.
class CrackShellDialogButton : public engine::Component {
public:
    std::string buttonFeedback;
    void closeDialog();

private:
    engine::Routine CloseAfter(float seconds);
    bool closing_ = false;
};

} // namespace tolvane
