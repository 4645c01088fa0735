#pragma once
#include <string>
#include <string_view>

namespace tolvane {

// Where the game's data files live (translations, layouts, catalogues). In order: the folder
// named by the TOLVANE_ASSETS environment variable; else an "assets" or "share/tolvane/assets"
// folder beside the running binary or up to two folders above it (an installed tree keeps
// <prefix>/bin/tolvane and <prefix>/share/tolvane/assets; a build tree links "assets" to the
// sources). No path is fixed when the game is built, so an installed tree runs from anywhere.
class AssetRoot {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "TOLVANE_ASSETS";

    // The folder, found once; "assets" (beside the working folder) when nothing is found.
    static const std::string& Dir();
    // A file under it: Path("i18n/strings.tsv").
    static std::string Path(std::string_view relative);
    // Looks again (after the environment changed); for tests.
    static void Forget();
};

} // namespace tolvane
