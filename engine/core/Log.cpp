/*
 * Writes each message to stderr as one line with its level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

static void Write(const char* level, std::string_view message) {
    // A string_view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "[tolvane] %s: %.*s\n", level, int(message.size()), message.data());
}

void LogInfo(std::string_view message) { Write("info", message); }
void LogWarning(std::string_view message) { Write("warning", message); }
void LogError(std::string_view message) { Write("error", message); }

} // namespace engine
