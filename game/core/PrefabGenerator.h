#pragma once
#include "engine/core/Component.h"

#include <random>
#include <string>
#include <vector>

namespace tolvane {

// Random decoration: when it starts, replaces its children with one of its templates.
class PrefabGenerator : public engine::Component {
public:
    std::vector<std::string> prefabs;
    void Start() override;
    void Seed(uint32_t seed) { rng_.seed(seed); }

private:
    std::mt19937 rng_{std::random_device{}()};
};

} // namespace tolvane
