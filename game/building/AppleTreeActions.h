#pragma once
#include "game/building/ProductionItem.h"

#include <random>

namespace tolvane {

// The apple tree's production: like any production structure, and now and then an apple falls.
class AppleTreeActions : public ProductionItem {
public:
    static constexpr float FALL_PERIOD = 30.0f;
    // What drops the apple (scene content: an effect template under the crown).
    std::string fallingApple = "building/fallingApple";

    void Start() override;
    void FallApple();

private:
    std::mt19937 rng_{std::random_device{}()};
};

} // namespace tolvane
