// The browser build's C++ library (libc++ of Emscripten 3.1.6) has no file_clock::to_sys; its file clock
// counts from 1970 as the system clock does.
#include "engine/core/FileTime.h"

#include <chrono>

namespace engine {

int64_t FileTimeToUnixMs(std::filesystem::file_time_type time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

} // namespace engine
