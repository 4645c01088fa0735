// The game's entry point: everything it does lives in the libraries.
#include "engine/assets/Assets.h"
#include "engine/core/StartupTrace.h"
#include "engine/nav/NavGrid.h"
#include "engine/platform/ScreenshotCommand.h"
#include "engine/platform/WindowedRunner.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/HeadlessRunner.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreDump.h"
#include "engine/store/StoreOpener.h"
#include "game/GameSetup.h"
#include "game/economy/ads/Ads.h"
#include "game/services/GameServicesSetup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// Both runners play on the saved game with the game services up; this opens and closes them around `run`.
template <class Run> int PlayWithSave(const std::filesystem::path& storePath, bool flushAtEnd, Run run) {
    std::string error;
    // The function owns the store while SetPrefs receives a bare pointer to it, so both returns
    // below set the prefs back to null before `store` is destroyed.
    auto store = engine::StoreOpener::Open(storePath);
    engine::SetPrefs(store.get());
    engine::StartupTrace::Mark("store opened");
    // A failed start returns before `run`, so neither Stop nor the flush is reached, and the
    // caller gets the usage code as its exit code.
    if (!tolvane::GameServicesSetup::Start(storePath, &error)) {
        std::cerr << "tolvane: " << error << '\n';
        engine::SetPrefs(nullptr);
        return engine::exit_code::kUsage;
    }
    engine::StartupTrace::Mark("game services started");
    int code = run();
    tolvane::GameServicesSetup::Stop();
    // The order matters: flushing after Stop includes anything the services write while stopping,
    // and flushing before SetPrefs(nullptr) means Prefs() still leads to this store.
    if (flushAtEnd) engine::Prefs().Flush();
    engine::SetPrefs(nullptr);
    return code;
}

// The user's cache folder for the game: $XDG_CACHE_HOME/tolvane, else ~/.cache/tolvane (none without a home).
std::filesystem::path CacheFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // An unset, empty or relative value falls through to HOME. For example, "/data/cache" gives
    // "/data/cache/tolvane", while "cache" is ignored because it would depend on the working
    // directory.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "tolvane";
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".cache" / "tolvane" : std::filesystem::path();
}

} // namespace

int main(int argc, char** argv) {
    // Options are registered before Parse and Usage run, so both know the full list. The second
    // argument tells whether an option takes a value: --store does and is shown with PATH, --help
    // does not.
    engine::CommandLine::Register("--help", false, "print the options and exit");
    engine::CommandLine::Register("--store", true, "the store file (default: the user's data folder)", "PATH");
    engine::CommandLine::Register("--dump-store", false, "print the store's keys and values, then exit");
    engine::CommandLine::Register(
        "--grid-cache", true,
        "keep the walking grids and the dragon's pictures worked out in this folder between runs (the "
        "window's default: the user's cache folder; headless: none)",
        "DIR");
    engine::HeadlessRunner::RegisterOptions();
    engine::WindowedRunner::RegisterOptions();
    engine::ScreenshotCommand::Register();
    tolvane::GameSetup::Register();

    std::string error;
    if (!engine::CommandLine::Parse(argc, argv, &error)) {
        std::cerr << "tolvane: " << error << "\n" << engine::CommandLine::Usage();
        return engine::exit_code::kUsage;
    }
    // Help is answered before ads, store or services are started, so asking for it leaves the save
    // untouched. It goes to stdout with code 0, whereas a parse error prints the same text to
    // stderr.
    if (engine::CommandLine::Has("--help")) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    if (!tolvane::Ads::Start(&error)) {
        std::cerr << "tolvane: " << error << '\n';
        return engine::exit_code::kUsage;
    }
    engine::StartupTrace::Mark("options read, game registered");
    std::filesystem::path storePath =
        engine::CommandLine::Value("--store", engine::StoreOpener::DefaultPath().string());

    if (engine::CommandLine::Has("--dump-store")) {
        std::string why;
        // The dump opens the file read-only by itself and returns before PlayWithSave, so no prefs
        // or game services are set up for it. An unreadable store gives 1, not the usage code.
        auto store = engine::SqliteStore::ReadOnly(storePath, &why);
        if (!store) {
            std::cerr << "tolvane: cannot read the store " << storePath.string() << ": " << why << '\n';
            return 1;
        }
        engine::DumpStore(*store, std::cout);
        // Buffered output may fail only when it is written out, so the stream is flushed before
        // the exit code is chosen: a full disk gives 1.
        return std::cout.flush() ? 0 : 1;
    }

    if (!engine::CommandLine::Has("--headless")) {
        // In a window run these options are refused instead of being silently ignored. The list's
        // order decides which one is named: with both --fps and --now given, the message mentions
        // only --now.
        for (const char* only : {"--now", "--frames", "--fps", "--scenario"}) {
            if (engine::CommandLine::Has(only)) {
                std::cerr << "tolvane: " << only << " needs --headless\n";
                return engine::exit_code::kUsage;
            }
        }
    }

    if (engine::CommandLine::Has("--headless")) {
        // A headless run sets the cache folders only when asked, so by default its results don't
        // draw on files kept by an earlier run.
        if (engine::CommandLine::Has("--grid-cache")) {
            const std::string folder = engine::CommandLine::Value("--grid-cache", "");
            engine::NavGrid::SetCacheFolder(folder);
            engine::Assets::SetPictureCacheFolder(folder);
        }
        engine::HeadlessOptions options;
        if (!engine::HeadlessRunner::OptionsFromCommandLine(&options, &error)) {
            std::cerr << "tolvane: " << error << '\n';
            return engine::exit_code::kUsage;
        }
        // The lambda may capture `options` by reference because PlayWithSave calls it before
        // returning. Screenshots are shut down after the run but before the services stop and the
        // store closes. No final flush is asked for here, unlike in the window.
        return PlayWithSave(storePath, false, [&] {
            int code = engine::HeadlessRunner(options).Run();
            engine::ScreenshotCommand::Shutdown();
            return code;
        });
    }

    // The window: the game as players see it. Walking grids and pictures worked out once are kept between runs.
    const std::string cache = engine::CommandLine::Value("--grid-cache", CacheFolder().string());
    engine::NavGrid::SetCacheFolder(cache);
    engine::Assets::SetPictureCacheFolder(cache);
    engine::WindowedOptions windowed;
    // Bad window options return here, before PlayWithSave has opened the store.
    if (!engine::WindowedRunner::OptionsFromCommandLine(&windowed, &error)) {
        std::cerr << "tolvane: " << error << '\n';
        return engine::exit_code::kUsage;
    }
    return PlayWithSave(storePath, true, [&] { return engine::WindowedRunner(windowed).Run(); });
}
