#pragma once
#include <string_view>

namespace engine {

// Diagnostics on stderr for players' support; never shown to the player.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

} // namespace engine
