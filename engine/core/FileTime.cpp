/*
 * Converts a file time to the system clock, then cuts it to whole milliseconds.
 */
#include "engine/core/FileTime.h"

#include <chrono>

namespace engine {

int64_t FileTimeToUnixMs(std::filesystem::file_time_type time) {
    const auto sys = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count();
}

} // namespace engine
