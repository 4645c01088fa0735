#pragma once
#include "engine/render/Image.h"
#include "game/core/IconTable.h"

#include <optional>

namespace tolvane {

// Registers the game's named pictures (icons and flags from the icon list) and food models with the engine's
// asset registry.
class GameAssets {
public:
    static void Register();
    // The picture an icon entry describes; nothing when its emoji or flag cannot be drawn here.
    static std::optional<engine::Image> Draw(const IconEntry& entry);
    // Keeps the emoji's shading and gives it the tint's hue.
    static void Recolour(engine::Image& image, std::uint32_t rgb);
};

} // namespace tolvane
