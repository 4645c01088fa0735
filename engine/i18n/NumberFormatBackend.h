#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::number_backend {

// What a number-format backend (ICU natively, the browser's Intl on the web) provides; NumberFormat's
// public calls are shaped on top of these two. `fractionDigits` -1 is a whole number; `upTo` means at
// most that many decimals. An empty locale is the current one; a non-finite value formats as 0.
std::string Format(double value, int fractionDigits, std::string_view unit, std::string_view locale, bool upTo);
std::string Integer(int64_t value, std::string_view locale);

} // namespace engine::number_backend
