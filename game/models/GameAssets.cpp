/*
 * Turns the icon list into named pictures and starts the registration of the food and wearable
 * models. Register stores one callback per icon; the callback calls Draw, which picks a flag or an
 * emoji and has Recolour tint the emoji if asked.
 */
#include "game/models/GameAssets.h"

#include "engine/assets/Assets.h"
#include "engine/render/EmojiRenderer.h"
#include "game/core/FlagPictures.h"
#include "game/models/FoodModels.h"
#include "game/models/WearableModels.h"

#include <algorithm>

namespace tolvane {

// Pixels are packed with red in the top byte and alpha in the lowest, which is kept.
void GameAssets::Recolour(engine::Image& image, std::uint32_t rgb) {
    const float tr = static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                tg = static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, tb = static_cast<float>(rgb & 0xFF) / 255.0f;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t p = image.GetPixel(x, y);
            const float r = static_cast<float>(p >> 24), g = static_cast<float>((p >> 16) & 0xFF),
                        b = static_cast<float>((p >> 8) & 0xFF);
            // Luminance, lifted so mid tones land on the tint itself.
            const float l = std::min(1.0f, (0.299f * r + 0.587f * g + 0.114f * b) / 255.0f * 1.35f);
            auto ch = [l](float t) {
                // Rounds to nearest; the clamp keeps the result at 255 or less, so no channel
                // spills into its neighbour.
                return static_cast<std::uint32_t>(std::clamp(l * t * 255.0f, 0.0f, 255.0f) + 0.5f);
            };
            image.SetPixel(x, y, (ch(tr) << 24) | (ch(tg) << 16) | (ch(tb) << 8) | (p & 0xFFu));
        }
}

std::optional<engine::Image> GameAssets::Draw(const IconEntry& entry) {
    // Flags return here, so a tint on a flag entry has no effect.
    if (entry.source.rfind("flag:", 0) == 0) return FlagPictures::Draw(std::string_view(entry.source).substr(5));
    auto img = engine::EmojiRenderer::Instance().Render(entry.source, 128);
    if (img && entry.tint) Recolour(*img, *entry.tint);
    return img;
}

void GameAssets::Register() {
    for (const IconEntry& e : IconTable::LoadDefault()) {
        engine::TextureOptions options;
        options.mipmaps = true; // icons are shown at many sizes
        // Captures a copy of the entry, which the callback needs after the loop.
        engine::Assets::RegisterPicture(
            e.name, [e] { return Draw(e); }, options);
    }
    FoodModels::Register();
    WearableModels::Register();
}

} // namespace tolvane
