#pragma once
#include "engine/render/Color.h"

#include <memory>

namespace engine {
struct Model;
}

namespace tolvane {

// The egg scene's procedural models: the egg (slot 0 its shell, slot 1 its spots), the nest,
// the meadow around it, its crystals and flowers, and the potion bottle (slots: liquid, glass,
// cork).
class EggModels {
public:
    static std::shared_ptr<const engine::Model> Egg();
    static std::shared_ptr<const engine::Model> Nest();
    static std::shared_ptr<const engine::Model> Meadow();
    static std::shared_ptr<const engine::Model> Crystal(const engine::Color& colour);
    static std::shared_ptr<const engine::Model> Flower(const engine::Color& petals);
    static std::shared_ptr<const engine::Model> Bottle();
};

} // namespace tolvane
