/*
 * Draws one frame of a world into a hidden window and saves it as a PNG. The window is opened by
 * the first capture and kept for later ones. A failed opening is remembered too, so later captures
 * report it at once instead of trying again, until Shutdown clears both.
 */
#include "engine/platform/ScreenshotCommand.h"

#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/ScenarioCommands.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {

namespace {
std::unique_ptr<Window>& Offscreen() {
    static std::unique_ptr<Window> window;
    return window;
}
bool gTried = false;
} // namespace

std::string ScreenshotCommand::Capture(const World& world, const std::string& path) {
    auto& window = Offscreen();
    if (!window && !gTried) {
        gTried = true;
        // Headless runs draw through the off-screen driver (EGL) unless told otherwise.
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        o.width = Screen::kHeadlessWidth;
        o.height = Screen::kHeadlessHeight;
        window = Window::Open(o);
    }
    if (!window) return "no off-screen OpenGL ES 3 / GL 3.3 here (Mesa's EGL is needed for screenshots)";
    const glm::ivec2 size = window->DrawableSize();
    // Uses the size actually obtained, which may differ from the one requested, and sets it before
    // the frame is collected.
    Screen::Set(size.x, size.y, 1.0f);
    RenderFrame frame;
    SceneRenderer::Collect(world, size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f, frame);
    window->Draw(frame);
    // Read back with no Present in between, since a swap leaves the back buffer's contents
    // undefined.
    auto image = window->Capture();
    if (!image) return "the frame could not be read back";
    // With an error code, create_directories does not throw; a folder that could not be made shows
    // up as a failed WritePng.
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    if (!image->WritePng(path)) return "cannot write " + path;
    return {};
}

void ScreenshotCommand::Shutdown() {
    Offscreen().reset();
    gTried = false;
}

void ScreenshotCommand::Register() {
    ScenarioCommands::Register(
        "screenshot", "screenshot PATH",
        [](const ScenarioLine& l) -> std::string { return l.text.empty() ? "a file name" : ""; },
        [](ScenarioContext& ctx, const ScenarioLine& l) -> std::string { return Capture(ctx.world(), l.text); });
}

} // namespace engine
