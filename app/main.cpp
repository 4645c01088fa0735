// The game's entry point: everything it does lives in the libraries.
#include "engine/platform/ScreenshotCommand.h"
#include "engine/platform/WindowedRunner.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/HeadlessRunner.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreDump.h"
#include "engine/store/StoreOpener.h"
#include "game/core/GameSetup.h"
#include "game/economy/ads/Ads.h"
#include "game/services/GameServicesSetup.h"

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

// Both runners play on the saved game with the game services up; this opens and closes them around `run`.
template <class Run> int PlayWithSave(const std::filesystem::path& storePath, bool flushAtEnd, Run run) {
    std::string error;
    auto store = engine::StoreOpener::Open(storePath);
    engine::SetPrefs(store.get());
    if (!tolvane::GameServicesSetup::Start(storePath, &error)) {
        std::cerr << "tolvane: " << error << '\n';
        engine::SetPrefs(nullptr);
        return engine::exit_code::kUsage;
    }
    int code = run();
    tolvane::GameServicesSetup::Stop();
    if (flushAtEnd) engine::Prefs().Flush();
    engine::SetPrefs(nullptr);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLine::Register("--help", false, "print the options and exit");
    engine::CommandLine::Register("--store", true, "the store file (default: the user's data folder)", "PATH");
    engine::CommandLine::Register("--dump-store", false, "print the store's keys and values, then exit");
    engine::HeadlessRunner::RegisterOptions();
    engine::WindowedRunner::RegisterOptions();
    engine::ScreenshotCommand::Register();
    tolvane::GameSetup::Register();

    std::string error;
    if (!engine::CommandLine::Parse(argc, argv, &error)) {
        std::cerr << "tolvane: " << error << "\n" << engine::CommandLine::Usage();
        return engine::exit_code::kUsage;
    }
    if (engine::CommandLine::Has("--help")) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    if (!tolvane::Ads::Start(&error)) {
        std::cerr << "tolvane: " << error << '\n';
        return engine::exit_code::kUsage;
    }
    std::filesystem::path storePath = engine::CommandLine::Value("--store", engine::StoreOpener::DefaultPath().string());

    if (engine::CommandLine::Has("--dump-store")) {
        std::string why;
        auto store = engine::SqliteStore::ReadOnly(storePath, &why);
        if (!store) {
            std::cerr << "tolvane: cannot read the store " << storePath.string() << ": " << why << '\n';
            return 1;
        }
        engine::DumpStore(*store, std::cout);
        return std::cout.flush() ? 0 : 1;
    }

    if (!engine::CommandLine::Has("--headless")) {
        for (const char* only : {"--now", "--frames", "--fps", "--scenario"}) {
            if (engine::CommandLine::Has(only)) {
                std::cerr << "tolvane: " << only << " needs --headless\n";
                return engine::exit_code::kUsage;
            }
        }
    }

    if (engine::CommandLine::Has("--headless")) {
        engine::HeadlessOptions options;
        if (!engine::HeadlessRunner::OptionsFromCommandLine(&options, &error)) {
            std::cerr << "tolvane: " << error << '\n';
            return engine::exit_code::kUsage;
        }
        return PlayWithSave(storePath, false, [&] {
            int code = engine::HeadlessRunner(options).Run();
            engine::ScreenshotCommand::Shutdown();
            return code;
        });
    }

    // The window: the game as players see it.
    engine::WindowedOptions windowed;
    if (!engine::WindowedRunner::OptionsFromCommandLine(&windowed, &error)) {
        std::cerr << "tolvane: " << error << '\n';
        return engine::exit_code::kUsage;
    }
    return PlayWithSave(storePath, true, [&] { return engine::WindowedRunner(windowed).Run(); });
}
