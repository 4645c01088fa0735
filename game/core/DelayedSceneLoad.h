#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/core/TlScenes.h"

namespace tolvane {

// Loads a scene after a wait in real seconds (a button's sound finishing first);
// the wait is dropped when the component that asked for it goes away.
class DelayedSceneLoad : public engine::Component {
public:
    DelayedSceneLoad(TlScenes scene, double seconds, engine::WeakRef<engine::Component> owner)
        : scene_(scene), seconds_(seconds), owner_(owner) {}

    void Start() override;
    void Update() override;

private:
    TlScenes scene_;
    double seconds_;
    engine::WeakRef<engine::Component> owner_;
    double startedAt_ = 0.0;
};

} // namespace tolvane
