#pragma once
#include "engine/core/Component.h"

#include <random>
#include <string>
#include <vector>

namespace tolvane {

// The soup's surface: whatever lands in it makes one of its plops.
class MeshCylinder : public engine::Component {
public:
    std::vector<std::string> impactSounds{"care/foodImpact-0", "care/foodImpact-1", "care/foodImpact-2"};

    void OnTriggerEnter(engine::Collider& other) override;
    // Something (a thrown food) fell in; returns the clip it played.
    std::string Plop();

private:
    std::mt19937 rng_{std::random_device{}()};
};

} // namespace tolvane
