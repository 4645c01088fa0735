#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// The evolution's dialog: restarts the home scene so the new stage's dragon is loaded.
class DragonEvolutionDialog : public engine::Component {
public:
    void ResetScene();
};

} // namespace tolvane
