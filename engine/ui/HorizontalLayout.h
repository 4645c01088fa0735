#pragma once
#include "engine/ui/LinearLayout.h"

namespace engine {

// A row of children from left to right.
class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(std::string name = {}) : LinearLayout(std::move(name), Axis::HORIZONTAL) {}
};

} // namespace engine
