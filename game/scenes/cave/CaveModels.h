#pragma once
#include <cstddef>
#include <memory>

namespace engine {
struct Model;
} // namespace engine

namespace tolvane {

// The cave's procedural models: its rock shell and floor, the pool, torches and crystals, the heaps
// of treasure of every layout, and the pebble the player throws. Each is made once and shared.
class CaveModels {
public:
    // The rock vault around the scene, seen from inside.
    static std::shared_ptr<const engine::Model> Shell();
    static std::shared_ptr<const engine::Model> Floor();
    static std::shared_ptr<const engine::Model> PoolRim();
    static std::shared_ptr<const engine::Model> PoolWater();
    static std::shared_ptr<const engine::Model> Stalactites();
    static std::shared_ptr<const engine::Model> Torch();
    // Glowing crystals (slot 0) on their rock (slot 1).
    static std::shared_ptr<const engine::Model> Crystals();
    // Gold (slot 0), gems (slot 1) and wood (slot 2) of one layout of CaveHeaps.
    static std::shared_ptr<const engine::Model> Heap(std::size_t layout);
    static std::shared_ptr<const engine::Model> Pebble();
};

} // namespace tolvane
