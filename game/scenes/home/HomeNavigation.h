#pragma once
#include "engine/core/Component.h"

#include <functional>

namespace tolvane {

// Finishes the home's walkable ground: besides trees and buildings, the lake is no place to walk.
class HomeNavigation : public engine::Component {
public:
    using Blocked = std::function<bool(float x, float z)>;
    explicit HomeNavigation(Blocked blocked) : blocked_(std::move(blocked)) {}
    void Start() override;

private:
    Blocked blocked_;
};

} // namespace tolvane
