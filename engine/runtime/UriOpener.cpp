/*
 * Records each requested address, then hands it to the installed handler, or logs it and returns
 * false when there is none.
 */
#include "engine/runtime/UriOpener.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
UriOpener::Handler& CurrentHandler() {
    static UriOpener::Handler h;
    return h;
}
std::string& Last() {
    static std::string s;
    return s;
}
} // namespace

void UriOpener::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

bool UriOpener::Open(std::string_view uri) {
    // Stored before the handler runs, so LastOpened() has the address even when opening fails.
    Last() = std::string(uri);
    if (CurrentHandler()) return CurrentHandler()(Last());
    LogInfo("open " + Last());
    return false;
}

const std::string& UriOpener::LastOpened() { return Last(); }

void UriOpener::Reset() {
    CurrentHandler() = nullptr;
    Last().clear();
}

} // namespace engine
