#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace tolvane {

// The ring under the dragon's feet while it is selected.
class SelectionCircle : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::WeakRef<engine::GameObject> dragon_;
};

} // namespace tolvane
