#pragma once
#include "engine/core/Component.h"
#include "game/pet/Game.h"

#include <glm/vec2.hpp>
#include <random>
#include <string>

namespace tolvane {

// Scatters copies of a template (the ball field's coins) over a rectangle around itself, each
// dropped onto the ground below.
class ElementGenerator : public engine::Component {
public:
    // The rays that drop a copy start this high and look for the ground's layer only.
    static constexpr float DROP_HEIGHT = 100.0f;

    std::string element;
    int elementsToGenerate = 2;
    float yOffset = 0.25f;
    bool shouldGenerateOnStart = false;
    // The scattering area (x by z) centred on the generator.
    glm::vec2 areaSize{10.0f, 10.0f};

    void Start() override;
    // Makes elementsToGenerate copies as children; a spot with no ground under it gets none.
    void Generate();
    // The copies still lying there.
    int Remaining() const;
    void DestroyElements();

private:
    std::mt19937 rng_{Game::NextSeed()};
};

} // namespace tolvane
