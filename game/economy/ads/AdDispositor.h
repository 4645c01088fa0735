#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Placed in scenes that show an interstitial as they open.
class AdDispositor : public engine::Component {
public:
    void Start() override;
};

} // namespace tolvane
