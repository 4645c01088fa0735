#pragma once
#include "engine/core/Component.h"

#include <random>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace tolvane {

// The dragon that has just hatched: a baby in the colours the player chose, looking around; first
// after 5 s and then every 10 s it shows off by eating or by a happy hop.
class NewBorn : public engine::Component {
public:
    static constexpr float FIRST_SHOW = 5.0f;
    static constexpr float SHOW_PERIOD = 10.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    // The animation state being played ("idle", "eat", "happy1").
    const std::string& State() const { return state_; }
    void Play(const std::string& state);
    void Seed(uint32_t seed) { rng_.seed(seed); }

private:
    void Build();
    std::vector<engine::GameObject*> bones_;
    std::string state_ = "idle";
    float stateTime_ = 0.0f;
    float stateLength_ = 0.0f;
    std::mt19937 rng_{std::random_device{}()};
};

} // namespace tolvane
