#pragma once
#include <cstdint>
#include <filesystem>

namespace engine {

// A file's modification time as the game's clock counts (milliseconds since 1970-01-01 UTC). Each C++
// library keeps file times on a clock of its own, so the conversion is the platform's.
int64_t FileTimeToUnixMs(std::filesystem::file_time_type time);

} // namespace engine
