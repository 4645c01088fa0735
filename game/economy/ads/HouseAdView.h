#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Button;
class Label;
class FillBar;
class RadialFill;
}

namespace tolvane {

class HouseAdSession;

// Draws the house advertisement on screen over everything else while one is shown: the feature's
// card, its countdown, and the close (or skip) control the player taps.
class HouseAdView : public engine::Component {
public:
    static constexpr const char* CARD_OBJECT = "HouseAdCard";

    void LateUpdate() override;

private:
    void Open(const HouseAdSession& session);
    void Refresh(const HouseAdSession& session);
    void CloseCard();
    engine::WeakRef<engine::GameObject> card_;
    unsigned long shown_ = 0;
    engine::Button* close_ = nullptr;
    engine::Label* counter_ = nullptr;
    engine::RadialFill* ring_ = nullptr;
    engine::FillBar* bar_ = nullptr;
};

} // namespace tolvane
