#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace tolvane {

// The way to the water while exploring: a drop badge over the drinking spot, or at the edge of the screen
// nearest to it while it is out of view. A tap on it walks the dragon there, where the drink button shows;
// it goes away while the dragon is close. Sits on the exploration's touch mover.
class WaterMarker : public engine::Component {
public:
    static constexpr std::string_view WIDGET = "water-marker";
    // Closer than this the drink button takes over.
    static constexpr float NEAR_DISTANCE = 9.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Press();
    engine::WeakRef<engine::GameObject> badge_;
    engine::WeakRef<engine::GameObject> spot_;
};

} // namespace tolvane
