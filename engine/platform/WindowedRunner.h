#pragma once
#include "engine/platform/Window.h"

#include <string>

union SDL_Event;

namespace engine {

class World;

// How a windowed run is set up (`tolvane` without --headless).
struct WindowedOptions {
    WindowOptions window;
    std::string scene; // the first scene; the game's start scene when empty
    long long frames = -1; // quit after this many frames (-1: when the window closes)
    bool frameReport = false; // print start-up, frame-time and memory figures at the end
    std::string screenshot; // when set, the last frame drawn is also written to this PNG
};

// Plays the game in a window on the real clocks: SDL events drive the app pause (background, minimised,
// focus lost) and closing the window quits with the final teardown and store flush.
class WindowedRunner {
public:
    // Registers --window-frames and --window-screenshot.
    static void RegisterOptions();
    // Reads --scene, --frame-report, --window-frames and --window-screenshot; false (with *error) for values
    // that do not parse.
    static bool OptionsFromCommandLine(WindowedOptions* out, std::string* error);

    explicit WindowedRunner(WindowedOptions options);
    ~WindowedRunner();

    // The whole run; returns the exit code (1 when no window could be opened).
    int Run();

private:
    void HandleEvent(const SDL_Event& e);

    WindowedOptions options_;
    std::unique_ptr<World> world_;
};

} // namespace engine
