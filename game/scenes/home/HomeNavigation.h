#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Builds the home's walkable ground once the scene stands (trees, buildings and the lake in place),
// unless a walker asked for it first.
class HomeNavigation : public engine::Component {
public:
    void Start() override;
};

} // namespace tolvane
