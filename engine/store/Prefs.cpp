#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace engine {

namespace {
KeyValueStore* g_store = nullptr;
}

KeyValueStore& Prefs() {
    // A store that was never installed still answers, from memory only.
    static MemoryStore fallback;
    return g_store ? *g_store : fallback;
}

void SetPrefs(KeyValueStore* store) { g_store = store; }

} // namespace engine
