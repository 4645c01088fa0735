/*
 * Holds the potion palettes as compile-time constants: named colours first, then the arrays skins
 * and parts that put them in order. The colours stay whole bytes here, so they compare exactly,
 * and ToColor makes the engine's float colour from one of them.
 */
#pragma once
#include "engine/render/Color.h"

#include <array>
#include <cstdint>

namespace tolvane {

// The potion colours offered in the egg scene, as 8-bit channels, and the two lists in the order shown.
class ScalesColourPotionsGenerator {
public:
    struct Rgba32 {
        uint8_t r, g, b, a;
        // Maps 0..255 to 0..1: SKIN_GREEN becomes about 0.231, 0.741, 0.090 and 1.
        engine::Color ToColor() const {
            return engine::Color(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f);
        }
        // All four channels count, so colours that differ in alpha alone are not equal.
        friend bool operator==(const Rgba32&, const Rgba32&) = default;
    };

    static constexpr Rgba32 SKIN_BLACK{52, 55, 62, 255};
    static constexpr Rgba32 SKIN_RED{206, 0, 0, 255};
    static constexpr Rgba32 SKIN_PURPLE{98, 9, 123, 255};
    static constexpr Rgba32 SKIN_GREEN{59, 189, 23, 255};
    static constexpr Rgba32 SKIN_BLUE{14, 126, 168, 255};
    static constexpr Rgba32 SKIN_SILVER{255, 255, 255, 255};
    static constexpr Rgba32 SKIN_GOLDEN{227, 141, 0, 255};
    static constexpr Rgba32 SKIN_PINK{225, 48, 166, 255};

    static constexpr Rgba32 PARTS_01{48, 52, 255, 255};
    static constexpr Rgba32 PARTS_02{215, 133, 0, 255};
    static constexpr Rgba32 PARTS_03{192, 122, 214, 255};
    static constexpr Rgba32 PARTS_04{200, 197, 0, 255};
    static constexpr Rgba32 PARTS_05{207, 94, 202, 255};
    static constexpr Rgba32 PARTS_06{48, 119, 255, 255};
    static constexpr Rgba32 PARTS_07{0, 0, 0, 255};
    static constexpr Rgba32 PARTS_08{214, 210, 255, 255};
    static constexpr Rgba32 PARTS_09{0, 0, 255, 255};

    // Green stands before purple here, unlike in the declarations above. Keep the size in step
    // with the entries: a missing one would leave a transparent black colour at the end, and an
    // extra one doesn't compile.
    static constexpr std::array<Rgba32, 8> skins{SKIN_BLACK, SKIN_RED,    SKIN_GREEN,  SKIN_PURPLE,
                                                 SKIN_BLUE,  SKIN_SILVER, SKIN_GOLDEN, SKIN_PINK};
    static constexpr std::array<Rgba32, 9> parts{PARTS_01, PARTS_02, PARTS_03, PARTS_04, PARTS_05,
                                                 PARTS_06, PARTS_07, PARTS_08, PARTS_09};
};

} // namespace tolvane
