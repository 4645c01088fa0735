/*
 * Paints a flag as a smooth-edged rounded card. Draw picks a pattern function by language code,
 * tests 16 points in each pixel against the card's outline, colours those inside from the white
 * rim or the pattern, and averages them into one pixel. Colours are packed as RRGGBBAA, so red is
 * the top byte.
 */
#include "game/core/FlagPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tolvane {

namespace {
// The flag's colour at a point of its face, u and v in 0..1 (v down).
using Pattern = std::function<std::uint32_t(float u, float v)>;

// Bands run from top to bottom with rising bounds, and the first bound above v wins: with bounds
// 0.25, 0.75 and 1.0, v = 0.5 gives the second band.
std::uint32_t Stripes(float v, std::initializer_list<std::pair<float, std::uint32_t>> bands) {
    for (const auto& [until, colour] : bands)
        if (v < until) return colour;
    // v = 1 is below no bound, so the last band takes it; the list must not be empty.
    return bands.end()[-1].second;
}

std::uint32_t UnionFlag(float u, float v) {
    const std::uint32_t blue = 0x1F3E8CFFu, red = 0xD8283AFFu, white = 0xFFFFFFFFu;
    const float w = 1.5f, x = u * w, y = v; // face coordinates with the card's 3:2 aspect
    const float diag = std::sqrt(w * w + 1.0f);
    // Distances from the point to the two diagonals x = y * w and x = (1 - y) * w; dividing by
    // diag turns the differences into true perpendicular lengths.
    const float d1 = std::fabs(x - y * w) / diag, d2 = std::fabs(x - (1.0f - y) * w) / diag;
    const float cx = std::fabs(x - w * 0.5f), cy = std::fabs(y - 0.5f);
    // The order layers the flag: the upright cross covers the diagonals, and each red band is
    // tested before the wider white one that edges it. The point u = 0.25, v = 0 has cx 0.375, cy
    // 0.5, d1 about 0.21 and d2 about 0.62, so it ends up blue.
    if (cx < 0.1f || cy < 0.1f) return red;
    if (cx < 0.17f || cy < 0.17f) return white;
    if (d1 < 0.035f || d2 < 0.035f) return red;
    if (d1 < 0.1f || d2 < 0.1f) return white;
    return blue;
}
} // namespace

std::optional<engine::Image> FlagPictures::Draw(std::string_view code) {
    Pattern pattern;
    if (code == "de")
        pattern = [](float, float v) {
            return Stripes(v, {{1.0f / 3, 0x2B2B2BFFu}, {2.0f / 3, 0xE53935FFu}, {1.0f, 0xFFCE3AFFu}});
        };
    else if (code == "pl")
        pattern = [](float, float v) { return Stripes(v, {{0.5f, 0xFFFFFFFFu}, {1.0f, 0xE8344AFFu}}); };
    else if (code == "es")
        pattern = [](float, float v) {
            return Stripes(v, {{0.25f, 0xD62B2BFFu}, {0.75f, 0xFFC83AFFu}, {1.0f, 0xD62B2BFFu}});
        };
    else if (code == "en")
        pattern = UnionFlag;
    else
        return std::nullopt;

    engine::Image img(kWidth, kHeight, 0x00000000u);
    const float radius = 14.0f, border = 3.0f;
    constexpr int ss = 4; // supersampling per axis for smooth edges
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / ss;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / ss;
                    // Signed distance to the rounded card's edge (negative inside).
                    const float qx = std::max(std::fabs(px - kWidth * 0.5f) - (kWidth * 0.5f - radius), 0.0f);
                    const float qy = std::max(std::fabs(py - kHeight * 0.5f) - (kHeight * 0.5f - radius), 0.0f);
                    // The sample at (0.125, 0.125) has qx = qy = 13.875, so dist is about 5.6 and
                    // the corner stays clear.
                    const float dist = std::sqrt(qx * qx + qy * qy) - radius;
                    if (dist > 0.0f) continue;
                    std::uint32_t c;
                    if (dist > -border) {
                        c = 0xFFFFFFFFu; // a white rim like a sticker
                    } else {
                        const float u = (px - border) / (kWidth - 2 * border),
                                    v = (py - border) / (kHeight - 2 * border);
                        c = pattern(std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f));
                        // A soft gloss on the upper half.
                        if (v < 0.45f) {
                            // Fades from 0.16 at the top to 0 at v = 0.45; a channel of 43 at the
                            // very top becomes 76.
                            const float g = 0.16f * (1.0f - v / 0.45f);
                            auto lift = [g](std::uint32_t ch) {
                                return static_cast<std::uint32_t>(static_cast<float>(ch) +
                                                                  (255.0f - static_cast<float>(ch)) * g);
                            };
                            c = (lift(c >> 24) << 24) | (lift((c >> 16) & 0xFF) << 16) | (lift((c >> 8) & 0xFF) << 8) |
                                0xFFu;
                        }
                    }
                    acc[0] += static_cast<float>(c >> 24);
                    acc[1] += static_cast<float>((c >> 16) & 0xFF);
                    acc[2] += static_cast<float>((c >> 8) & 0xFF);
                    acc[3] += 1.0f;
                }
            // No sample hit the card: the pixel keeps its transparent fill, and the division by n
            // below never sees zero.
            if (acc[3] <= 0.0f) continue;
            const float n = acc[3];
            // Colour is averaged over the covered samples only and coverage goes into alpha, so
            // edges do not darken: 8 of 16 samples give alpha 128.
            const auto ch = [&](int i) { return static_cast<std::uint32_t>(acc[i] / n + 0.5f); };
            const auto a = static_cast<std::uint32_t>(n / (ss * ss) * 255.0f + 0.5f);
            img.SetPixel(x, y, (ch(0) << 24) | (ch(1) << 16) | (ch(2) << 8) | a);
        }
    return img;
}

} // namespace tolvane
