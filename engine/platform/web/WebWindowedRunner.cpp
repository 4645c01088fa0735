// The windowed run in a browser: the page takes the place of the window and the browser runs the frames.
#include "engine/platform/WindowedRunner.h"

#include "engine/core/World.h"
#include "engine/platform/web/WebPage.h"

#include <emscripten/emscripten.h>

namespace engine {

WindowedRunner::WindowedRunner(WindowedOptions options) : options_(std::move(options)) {}

WindowedRunner::~WindowedRunner() = default;

int WindowedRunner::Run() {
    if (!WebPage::Start(options_)) return 1;
    // Hands the thread back to the browser for good: the page's frames run from its animation frames, and
    // nothing after this line runs (what main holds stays alive, as the page does).
    emscripten_set_main_loop([] { WebPage::Current()->Frame(); }, 0, 1);
    return 0;
}

} // namespace engine
