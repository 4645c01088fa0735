#pragma once
#include "engine/core/Component.h"
#include "game/pet/Tappable.h"

#include <string>

namespace tolvane {

// A stick lying about the home: tapped or touched by the dragon it is collected, shrinks away and
// is gone when its sound ends.
class NestStick : public engine::Component, public Tappable {
public:
    std::string collectStick; // clip
    float collectStickLength = 0.8f; // seconds of that clip
    std::string collectStickFlare; // template made where a tapped stick was
    void Collect(bool tapped);
    bool collecting() const { return collecting_; }
    void OnTapped() override { Collect(true); }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool collecting_ = false;
};

} // namespace tolvane
