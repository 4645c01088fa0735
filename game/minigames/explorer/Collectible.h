#pragma once
#include "engine/core/Component.h"
#include "game/economy/Resource.h"

#include <cstdint>
#include <string>

namespace tolvane {

// A resource lying about in the exploration: the dragon touching it picks it up once, into the
// wallet and the haul, with a sound and a sparkle.
class Collectible : public engine::Component {
public:
    static constexpr const char* COLLECT_EFFECT = "explorer/collect";

    Resource resource = Resource::WOOD;
    int32_t quantity = 1;
    std::string collectSound = "coin";

    bool collected() const { return collected_; }
    void Collect();

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool collected_ = false;
    float spin_ = 0.0f;
};

} // namespace tolvane
