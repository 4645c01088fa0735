#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/economy/Resource.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class GameObject;
}

namespace tolvane {

// What a collectible slot can show: a resource and the template of its model.
struct CollectibleConfig {
    Resource resource = Resource::RUNNER_COIN;
    std::string prefab;
};

// How a slot picks its item: the one set for it, or any of the generator's.
enum class GenerateMode : int32_t { RANDOM = 0, SELECTED = 1 };

// A collectible on a tile: a coin or a resource with a small item volume the runner collects it
// through and a larger magnet volume, switched on by the magnet power-up, that draws it in.
class RunnerCollectible : public engine::Component {
public:
    engine::Collider* itemCollider = nullptr;
    engine::Collider* magnetCollider = nullptr;
    GenerateMode generateMode = GenerateMode::SELECTED;
    Resource resource = Resource::RUNNER_COIN;
    int32_t quantity = 1;
    bool canGenerate = true;
    std::vector<CollectibleConfig> collectibles; // the generator's choice for this slot

    void Start() override;
    void Update() override;

    void CreateObject();
    void EnableMagnet();
    void DisableMagnet();
    // The runner reached it: true the first time only; the item flies to the runner and vanishes.
    bool Take();
    bool Taken() const { return taken_; }
    // Drawn towards the runner (from the magnet volume).
    void Attract(const glm::vec3& runnerPosition, const glm::vec3& runnerForward);

private:
    engine::WeakRef<engine::GameObject> item_;
    bool taken_ = false;
    float vanish_ = 0.0f;
    float spin_ = 0.0f;
};

// The larger trigger volume around a collectible: while the runner is inside, the item comes to it.
class RunnerMagnetVolume : public engine::Component {
public:
    engine::WeakRef<RunnerCollectible> collectible;
    void OnTriggerStay(engine::Collider& other) override;
};

} // namespace tolvane
