// Where the game's typeface is looked for: the same on every platform, whichever rasteriser draws it
// (the web build packs the first one it finds at the same path).
#include "engine/ui/Font.h"

#include <filesystem>

namespace engine {

std::string Font::DefaultPath() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* p : kCandidates) {
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

} // namespace engine
