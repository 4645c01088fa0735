#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// The marker where a tapped walk ends. It can be dismissed (by a tap on the dragon) once it is a
// moment old, and the dragon stops when it walks onto it.
class DestinationCircle : public engine::Component {
public:
    static constexpr double DISMISS_AFTER_SECONDS = 0.1;
    void Awake() override;
    bool CanBeDismissed() const;
    // The dragon touched the marker.
    void OnDragonContact();
    void OnTriggerEnter(engine::Collider& other) override;

private:
    double madeAt_ = 0.0;
};

} // namespace tolvane
