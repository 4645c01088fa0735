#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace tolvane {

// The evolution sparkle that hangs on the dragon while the evolution is offered.
class EvolutionEffect : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::WeakRef<engine::GameObject> dragon_;
};

} // namespace tolvane
