#pragma once
#include "engine/core/Component.h"
#include "game/economy/Resource.h"
#include "game/pet/Game.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tolvane {

// One line of a chest's reward: between min and max (excluded) of a resource.
struct TreasureResource {
    Resource resource = Resource::WOOD;
    int32_t min = 1;
    int32_t max = 2;
};

// A treasure chest of the exploration: it opens once, when the dragon touches it with all its
// guards beaten (a locked rattle otherwise), and its contents go into the wallet and the haul.
class TreasureGenerator : public engine::Component {
public:
    static constexpr float CONTENT_DELAY = 2.0f;
    static constexpr const char* OPEN_EFFECT = "explorer/chestOpen";

    int treasureId = 1;
    std::vector<int> enemyIds;
    std::vector<TreasureResource> reward;
    std::string openingChestEffectClip = "fanfare";
    std::string lockedChestClip = "refuse";
    std::map<Resource, int32_t> treasure;

    void OpenChest();
    // Draws each reward line's quantity, from min up to but not including max (min when equal).
    static int32_t Draw(const TreasureResource& line, std::mt19937& rng);
    void GenerateTreasure();
    void OpenTreasureContent();
    bool GuardsAreDestroyed() const;
    void DestroyChest();
    bool opened() const { return opened_; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::mt19937 rng_{Game::NextSeed()};
    bool opened_ = false;
};

} // namespace tolvane
