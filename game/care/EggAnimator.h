#pragma once
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace tolvane {

// The egg's animation: it rests, wobbles once when a tap cracks it ("Egg-Idle"), and from the
// sixth tap on keeps rocking ("Egg-Idle-Looped") until it hatches. Moves its own object.
class EggAnimator : public engine::Component {
public:
    static constexpr std::string_view IDLE = "Egg-Idle";
    static constexpr std::string_view IDLE_LOOPED = "Egg-Idle-Looped";
    static constexpr std::string_view REST = "Egg-Rest";

    std::string vaporSound;

    // Starts the state from its beginning.
    void Play(std::string_view state);
    const std::string& State() const { return state_; }
    float StateTime() const { return time_; }
    // Swaps the "nothing" and "shake" flags.
    void shakeEgg();
    bool shaking() const { return shake_; }
    void playBrokenBottleSound();

    void Awake() override;
    void Update() override;

private:
    std::string state_{REST};
    float time_ = 0.0f;
    bool shake_ = false;
    bool nothing_ = true;
    float baseY_ = 0.0f;
};

} // namespace tolvane
