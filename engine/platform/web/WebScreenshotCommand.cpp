// The browser takes no scenario screenshots (the page itself is pictured by the browser).
#include "engine/platform/ScreenshotCommand.h"

namespace engine {

void ScreenshotCommand::Register() {}

std::string ScreenshotCommand::Capture(const World&, const std::string&) {
    return "screenshots are taken by the browser, not by the game";
}

void ScreenshotCommand::Shutdown() {}

} // namespace engine
