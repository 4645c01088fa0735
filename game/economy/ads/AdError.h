#pragma once
#include <string>

namespace tolvane {

// Why an advertisement did not load or could not be shown; only ever written to the log.
struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

} // namespace tolvane
