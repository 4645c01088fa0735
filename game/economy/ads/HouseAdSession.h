#pragma once
#include <cstddef>
#include <functional>

namespace tolvane {

// One house advertisement on screen, timed on real seconds: an interstitial the player may
// close after CLOSE_DELAY_SECONDS, or a rewarded video whose reward is earned once its
// countdown of REWARD_SECONDS has run out (closing it before earns nothing).
class HouseAdSession {
public:
    enum class Kind { INTERSTITIAL, REWARDED };
    static constexpr double CLOSE_DELAY_SECONDS = 3.0;
    static constexpr double REWARD_SECONDS = 5.0;

    HouseAdSession(Kind kind, std::size_t feature, std::function<void()> onRewardEarned = {})
        : kind_(kind), feature_(feature), onRewardEarned_(std::move(onRewardEarned)), serial_(++lastSerial_) {}

    Kind kind() const { return kind_; }
    std::size_t feature() const { return feature_; }
    double elapsed() const { return elapsed_; }
    // Tells one card on screen from the next.
    unsigned long serial() const { return serial_; }
    bool rewardEarned() const { return rewardEarned_; }

    // Moves the card's clock on; a rewarded card that reaches its end earns its reward (once).
    void Advance(double realSeconds);
    // The close control: always for a rewarded video (skipping it), after the delay for an interstitial.
    bool CanClose() const;
    // Whole seconds the counter on the card shows: until closing (interstitial) or until the reward.
    int SecondsLeft() const;
    // 0..1 of the countdown that has passed.
    double Progress() const;

private:
    Kind kind_;
    std::size_t feature_;
    std::function<void()> onRewardEarned_;
    double elapsed_ = 0.0;
    bool rewardEarned_ = false;
    unsigned long serial_;
    static inline unsigned long lastSerial_ = 0;
};

} // namespace tolvane
