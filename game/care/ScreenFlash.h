#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Panel;
}

namespace tolvane {

// A bright flash over the whole screen that fades out (the hatch): it takes no touches and removes its
// object when it is gone.
class ScreenFlash : public engine::Component {
public:
    engine::Color colour{1.0f, 0.98f, 0.9f, 1.0f};
    float peak = 0.9f; // opacity at the start
    float seconds = 0.8f; // fade time

    void Start() override;
    void Update() override;
    float Opacity() const;

private:
    engine::Panel* panel_ = nullptr;
    float age_ = 0.0f;
};

} // namespace tolvane
