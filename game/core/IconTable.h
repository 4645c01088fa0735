#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// One named picture of the game's icon list.
struct IconEntry {
    std::string name;
    std::string source; // an emoji, or "flag:xx"
    std::optional<std::uint32_t> tint; // 0xRRGGBB recolouring, when given
};

// Reads the icon list (assets/icons/icons.tsv): which emoji or drawn flag each picture name shows.
class IconTable {
public:
    // Lines "name<TAB>source[<TAB>tint]"; '#' comments and blank lines skipped. Lines that do not parse are
    // left out and described in *errors (when given) as "line N: why".
    static std::vector<IconEntry> Parse(std::string_view text, std::vector<std::string>* errors = nullptr);
    // The game's own list from its data folder (empty, logged, when the file is missing).
    static std::vector<IconEntry> LoadDefault();
};

} // namespace tolvane
