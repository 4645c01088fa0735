#pragma once
#include <string>

namespace engine {

class World;

// Pictures of the running game without a window: renders the current frame off-screen (Mesa's software GL
// through EGL when there is no display) and writes it as a PNG. Serves the scenario command `screenshot PATH`.
class ScreenshotCommand {
public:
    // Adds `screenshot PATH` to the scenario language.
    static void Register();
    // Renders the world's current frame at the headless screen size to `path` (parent folders made).
    // Returns "" on success, else what went wrong.
    static std::string Capture(const World& world, const std::string& path);
    // Closes the off-screen context (end of the run).
    static void Shutdown();
};

} // namespace engine
