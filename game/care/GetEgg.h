#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// A debug control (only with --debug): turns the dragon back into an egg and opens the egg scene.
class GetEgg : public engine::Component {
public:
    static bool Available();
    void OnClick();
};

} // namespace tolvane
