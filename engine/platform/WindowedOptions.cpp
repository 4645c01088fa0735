// The window's options, read the same way by every platform's runner.
#include "engine/platform/WindowedRunner.h"

#include "engine/runtime/CommandLine.h"

#include <charconv>

namespace engine {

void WindowedRunner::RegisterOptions() {
    CommandLine::Register("--window-frames", true, "window: quit after this many frames (measurements, smoke tests)",
                          "N");
    CommandLine::Register("--window-screenshot", true, "window: also write the last frame shown to a PNG", "PATH");
}

bool WindowedRunner::OptionsFromCommandLine(WindowedOptions* out, std::string* error) {
    // Filled in a local and moved to *out only at the end, so a refused value leaves the caller's
    // options as they were; without --window-frames, frames keeps its default of -1.
    WindowedOptions o;
    o.scene = CommandLine::Value("--scene", "");
    o.frameReport = CommandLine::Has("--frame-report");
    o.screenshot = CommandLine::Value("--window-screenshot", "");
    if (auto v = CommandLine::Value("--window-frames")) {
        long long n = 0;
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
        // from_chars stops at the first character that is no digit, so the end is checked too:
        // "12x" reads 12 but stops early and is refused, as are "0" and a number too large for
        // long long.
        if (ec != std::errc() || p != v->data() + v->size() || n < 1) {
            *error = "--window-frames expects a whole number of frames, 1 or more, got \"" + *v + "\"";
            return false;
        }
        o.frames = n;
    }
    *out = std::move(o);
    return true;
}

} // namespace engine
