#pragma once
#include "engine/core/Component.h"
#include "engine/input/GestureListener.h"

#include <cstdint>
#include <string>

namespace tolvane {

// The feeder's bell: a tap swings it and rings it, and at most every two seconds it calls the
// dragon to the cauldron. It listens only while feeding.
class BellHandler : public engine::Component, public engine::GestureListener {
public:
    static constexpr int64_t SUMMON_DELAY_MS = 2000;
    std::string bellSound = "care/bell";
    bool isFeederProcess = false;
    int64_t lastBellHit = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnObjectTap(const engine::ObjectTapGesture& tap) override;
    // A screen tap whose ray from the main camera passes the bell within its reach (50 units).
    void OnTap(const engine::TapGesture& tap) override;
    static constexpr float TAP_RAY_LENGTH = 50.0f;
    // Generous: a finger is wider than the bell on a phone.
    static constexpr float BELL_RADIUS = 1.4f;
    // A tap that hit the bell: swing and ring; true when the dragon was summoned.
    bool Ring();
    float Swing() const { return angle_; }

private:
    bool listening_ = false;
    bool rangOnce_ = false;
    uint64_t lastTapFrame_ = ~uint64_t(0);
    float angle_ = 0.0f, speed_ = 0.0f;
};

} // namespace tolvane
