#pragma once
#include "engine/ui/Widget.h"

namespace engine {

// Places its active children in equal cells, row by row from the top-left: inventories, shop grids.
class GridLayout : public Widget {
public:
    explicit GridLayout(std::string name = {}) : Widget(std::move(name)) {}

    glm::vec2 cellSize{200.0f, 200.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    int columns = 0; // 0: as many as fit the width
    bool centerRows = false; // centre the whole grid horizontally
    bool fitContent = false; // the height follows the number of rows

    int ColumnCount(float width) const;
    glm::vec2 PreferredSize() const override;
    void LayoutChildren() override;

private:
    int ActiveChildren() const;
};

} // namespace engine
