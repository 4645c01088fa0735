#include "game/minigames/fetch/ElementGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/pet/TerrainHeight.h"
#include "game/progression/Coin.h"

#include <algorithm>

#include <vector>

namespace tolvane {

namespace {
// A coin that was picked up lingers while its sound plays; it no longer lies there.
bool PickedUp(const engine::GameObject& element) {
    const Coin* coin = element.GetComponent<Coin>();
    return coin && coin->collected();
}
} // namespace

void ElementGenerator::Start() {
    if (shouldGenerateOnStart) Generate();
}

void ElementGenerator::Generate() {
    if (element.empty()) return;
    const glm::vec3 centre = transform().position();
    std::uniform_real_distribution<float> x(centre.x - areaSize.x * 0.5f, centre.x + areaSize.x * 0.5f);
    std::uniform_real_distribution<float> z(centre.z - areaSize.y * 0.5f, centre.z + areaSize.y * 0.5f);
    for (int i = 0; i < elementsToGenerate; ++i) {
        const glm::vec3 top(x(rng_), DROP_HEIGHT, z(rng_));
        const auto hit = engine::Physics::Raycast(world(), top, glm::vec3(0, -1, 0), engine::Physics::kInfinity,
                                                  Layers::Mask(Layers::TERRAIN));
        // Nothing below: no copy rather than one floating at the drop height.
        if (!hit) continue;
        engine::GameObject* made = world().Instantiate(element, &transform());
        if (!made) return;
        made->SetName(element);
        // Over the home's hills the height field is the ground; the solid below it only catches the ray.
        const TerrainHeight* ground = TerrainHeight::Find(world());
        const float y = ground ? std::max(hit->point.y, ground->HeightAt(top.x, top.z)) : hit->point.y;
        made->transform().SetPosition(glm::vec3(top.x, y + yOffset, top.z));
    }
}

int ElementGenerator::Remaining() const {
    int n = 0;
    for (engine::Transform* child : transform().children())
        if (!child->gameObject().destroyed() && !PickedUp(child->gameObject())) ++n;
    return n;
}

void ElementGenerator::DestroyElements() {
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) world().Destroy(&child->gameObject());
}

} // namespace tolvane
