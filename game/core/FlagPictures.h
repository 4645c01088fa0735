#pragma once
#include "engine/render/Image.h"

#include <optional>
#include <string_view>

namespace tolvane {

// Draws the language selector's flags (no flag glyphs needed): soft rounded cards in the flags' colours.
class FlagPictures {
public:
    static constexpr int kWidth = 132;
    static constexpr int kHeight = 88;
    // "de", "en", "es" or "pl"; nothing for other codes.
    static std::optional<engine::Image> Draw(std::string_view code);
};

} // namespace tolvane
