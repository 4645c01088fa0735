#pragma once
#include <cstdint>
#include <string>

namespace tolvane {

// What an advertisement earned, as the advertising service reports it (micros of the currency).
struct AdValue {
    int64_t value = 0;
    std::string currencyCode;
};

} // namespace tolvane
