// The game's entry point: everything it does lives in the libraries.
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreDump.h"
#include "engine/store/StoreOpener.h"

#include <cstdio>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    std::filesystem::path storePath = engine::StoreOpener::DefaultPath();
    bool dumpStore = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc) storePath = argv[++i];
        else if (std::strcmp(argv[i], "--dump-store") == 0) dumpStore = true;
    }

    if (dumpStore) {
        std::string why;
        auto store = engine::SqliteStore::ReadOnly(storePath, &why);
        if (!store) {
            std::cerr << "tolvane: cannot read the store " << storePath.string() << ": " << why << '\n';
            return 1;
        }
        engine::DumpStore(*store, std::cout);
        return std::cout.flush() ? 0 : 1;
    }

    auto store = engine::StoreOpener::Open(storePath);
    engine::SetPrefs(store.get());
    std::puts("Tolvane");
    engine::Prefs().Flush();
    engine::SetPrefs(nullptr);
    return 0;
}
