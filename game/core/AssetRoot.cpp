/*
 * Finds the data folder on first use and caches it in g_dir until Forget, which also ends the life
 * of the string that Dir returned by reference. A folder named by the environment variable is
 * taken without a check.
 */
#include "game/core/AssetRoot.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tolvane {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> g_dir;

bool IsAssetFolder(const fs::path& dir) {
    std::error_code ec;
    // The translations are the one file every run reads.
    return fs::is_regular_file(dir / "i18n" / "strings.tsv", ec);
}

std::string Find() {
    if (const char* named = std::getenv(AssetRoot::ENVIRONMENT_VARIABLE); named && *named) return named;
    std::error_code ec;
    fs::path at = fs::read_symlink("/proc/self/exe", ec).parent_path();
    // For /opt/x/bin/tolvane this tries /opt/x/bin, /opt/x, then /opt. If the link can't be read,
    // `ec` skips the loop.
    for (int up = 0; !ec && up <= 2 && !at.empty(); ++up) {
        for (const fs::path& candidate : {at / "assets", at / "share" / "tolvane" / "assets"})
            if (IsAssetFolder(candidate)) return candidate.string();
        if (at == at.parent_path()) break;
        at = at.parent_path();
    }
    return "assets";
}

} // namespace

const std::string& AssetRoot::Dir() {
    if (!g_dir) g_dir = Find();
    return *g_dir;
}

std::string AssetRoot::Path(std::string_view relative) { return Dir() + "/" + std::string(relative); }

void AssetRoot::Forget() { g_dir.reset(); }

} // namespace tolvane
