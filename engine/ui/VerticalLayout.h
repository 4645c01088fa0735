#pragma once
#include "engine/ui/LinearLayout.h"

namespace engine {

// A column of children from top to bottom.
class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(std::string name = {}) : LinearLayout(std::move(name), Axis::VERTICAL) {}
};

} // namespace engine
