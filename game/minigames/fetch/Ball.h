#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// The ball of the stand-alone swipe throw: hops on the spot until it is thrown, bends its flight
// when the throw was a curve, and is gone when it hits a target.
class Ball : public engine::Component {
public:
    static constexpr float HOP = 0.05f;
    static constexpr float HOP_TIME = 0.3f;
    static constexpr float HOP_PAUSE = 0.4f;

    float curveFactor = 0.0f;
    bool thrown = false;

    void Throw(float curve);
    // The ball's height over its rest spot while it hops (0 when thrown).
    float HopHeight() const { return hop_; }

    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    float clock_ = 0.0f;
    float flight_ = 0.0f;
    float hop_ = 0.0f;
    float spin_ = 1.0f;
};

} // namespace tolvane
