#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens an address outside the app (the store's page of the game). The platform layer installs
// the real opener; without one the request is only logged. The last address asked for is kept
// for checks.
class UriOpener {
public:
    using Handler = std::function<bool(const std::string& uri)>;
    static void SetHandler(Handler handler);
    static bool Open(std::string_view uri);
    static const std::string& LastOpened();
    static void Reset();
};

} // namespace engine
