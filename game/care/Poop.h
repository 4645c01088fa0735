#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Collider;
}

namespace tolvane {

// One dropping in the home scene. It is cleaned once: a tap (through the manager) or the dragon
// walking into it after its first five seconds. Cleaning pays trainer experience and counts;
// walking into it also soils the dragon.
class Poop : public engine::Component {
public:
    std::vector<std::string> smashClips{"care/poopSmash-0", "care/poopSmash-1", "care/poopSmash-2"};
    // The splat effect's template.
    std::string fxDestroyPoop = "care/poopSplat";
    int64_t creationTime = 0;

    void Awake() override;
    // Cleans the dropping: false (and nothing happens) when it was cleaned already.
    bool DestroyPoop();
    void MakeDragonDirtier();
    // The dragon (or anything) entered the dropping's trigger.
    void OnTriggerEnter(engine::Collider& other) override;
    // The dragon walked into it: cleaned and dirtier, once, and only once it is old enough.
    bool OnDragonContact();
    bool cleaned() const { return cleaned_; }

private:
    bool cleaned_ = false;
};

} // namespace tolvane
