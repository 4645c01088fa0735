#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace tolvane {

// A splash effect (a potion bursting, a tap on the shell): it takes the colour of what made it and
// destroys its object when its time is up, so the stage checks see it gone.
class PotionSplash : public engine::Component {
public:
    float lifetime = 1.2f;
    engine::Color color{1, 1, 1, 1};

    // Tints every particle effect of the splash (both ends of their colour over lifetime).
    void SetColor(const engine::Color& c);
    // The colour a splash of `splash` is drawn in over a surface of `behind`: itself, unless the two are too
    // alike to tell apart (a white potion on a white egg), when it is shaded darker (or lighter on a dark
    // surface) so the splash still shows.
    static engine::Color VisibleOn(const engine::Color& splash, const engine::Color& behind);
    void Start() override;
    float Age() const { return age_; }
    void Update() override;

private:
    float age_ = 0.0f;
};

} // namespace tolvane
