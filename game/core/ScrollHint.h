#pragma once
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace tolvane {

// Arrows at the ends of a sideways list with more to show than fits: each shows while cards lie
// beyond its edge, and a tap on it moves the list on by about one card.
class ScrollHint : public engine::Widget {
public:
    // Laid over `scroll`, on the same parent and after it (so drawn above it): `step` is how far
    // one tap moves the list.
    static ScrollHint& Over(engine::Widget& parent, engine::ScrollView& scroll, float step);

    ScrollHint(engine::ScrollView& scroll, float step);
    void Update(float dt) override;

private:
    engine::Button& Arrow(const char* name, const char* glyph, float side, float direction);
    engine::ScrollView* scroll_;
    float step_;
    engine::Button* back_ = nullptr;
    engine::Button* on_ = nullptr;
};

} // namespace tolvane
