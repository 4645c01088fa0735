#pragma once
#include <string_view>

namespace engine {

// Diagnostics on stderr for players' support; never shown to the player.
void LogInfo(std::string_view message);
// Something went wrong and the game recovered.
void LogWarning(std::string_view message);
// Something failed that support will want to know about.
void LogError(std::string_view message);

} // namespace engine
