/*
 * Each function hands out a shared pointer to a const model, and repeated calls return the same
 * one, so changes for a single prop belong on the object that shows it. Functions with a variant
 * accept any integer and fold it into range: three shapes for the trees, two for mushrooms and
 * bushes.
 */
#pragma once
#include "engine/render/Model.h"

#include <memory>

namespace tolvane {

// The home's props as toy-like models from rounded primitives, built once and shared.
class HomeModels {
public:
    static std::shared_ptr<const engine::Model> RoundTree(int variant);
    static std::shared_ptr<const engine::Model> PineTree(int variant);
    static std::shared_ptr<const engine::Model> Rock();
    static std::shared_ptr<const engine::Model> Cauldron();
    static std::shared_ptr<const engine::Model> FoodShop();
    static std::shared_ptr<const engine::Model> NestStick();
    static std::shared_ptr<const engine::Model> Poop();
    static std::shared_ptr<const engine::Model> Campfire();
    static std::shared_ptr<const engine::Model> DreamMist();
    static std::shared_ptr<const engine::Model> MarkerRing();
    static std::shared_ptr<const engine::Model> DrinkingSpot();
    static std::shared_ptr<const engine::Model> BallFieldGoal();
    static std::shared_ptr<const engine::Model> Lantern();
    static std::shared_ptr<const engine::Model> Mushroom(int variant);
    static std::shared_ptr<const engine::Model> Bush(int variant);
    static std::shared_ptr<const engine::Model> Nest();
};

} // namespace tolvane
