#pragma once
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A piece of text in a box: rich-text markup unless it shows a player's own words (literal).
// Keeps its laid-out glyphs until the text, style, box or screen scale changes.
class Label : public Widget {
public:
    explicit Label(std::string name = {}, std::string text = {}, float size = 40);

    void SetText(std::string text);
    const std::string& Text() const { return text_; }
    TextStyle style;
    bool sizeToText = false; // the widget takes the size of its text (badges, chips in layouts)
    bool shadowed = false; // a soft drop shadow under the letters, for text over pictures
    Color shadowTint{0, 0, 0, 0.35f};

    std::string VisibleLabel() const override;
    glm::vec2 PreferredSize() const override;
    void Draw(UiPainter& painter) const override;
    // The layout for the current box and scale (also for carets of text fields).
    const TextLayout& CurrentLayout(float pixelScale) const;

private:
    std::string text_;
    mutable TextLayout cache_;
    mutable struct {
        std::string text;
        TextStyle style;
        glm::vec2 box{-1.0f};
        float scale = -1;
        uint32_t generation = 0;
        bool valid = false;
    } key_;
};

} // namespace engine
