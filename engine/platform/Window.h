#pragma once
#include "engine/platform/GlRenderer.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

// How the game window opens.
struct WindowOptions {
    std::string title = "Tolvane";
    // Logical size: a 9:19.5 phone held upright that fits on a 1080p desktop.
    int width = 432;
    int height = 936;
    bool hidden = false; // off-screen rendering (screenshots, CI)
    bool vsync = true;
    int multisamples = 4; // 0 turns antialiasing off
};

// The SDL window with its GL context and renderer. Prefers OpenGL ES 3.0 and falls back to desktop GL 3.3 core.
class Window {
public:
    // Opens the window; nullptr (logged) when there is no display, driver or suitable GL.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GlRenderer& Renderer() { return *renderer_; }
    bool DesktopGl() const { return desktopGl_; }
    // Whether presenting waits for the display's refresh (false: the caller paces its frames).
    bool Vsynced() const { return vsynced_; }
    // Size in pixels of the drawable (high-DPI screens have more pixels than logical points).
    glm::ivec2 DrawableSize() const;
    // Size in logical points (what mouse and touch coordinates use).
    glm::ivec2 LogicalSize() const;
    SDL_Window* Handle() const { return window_; }

    // Draws a frame to the window's back buffer (call Present to show it).
    void Draw(const RenderFrame& frame);
    // Shows the drawn frame (waits for vsync when on). Keeps at most one earlier frame in flight, so a driver
    // that does not throttle (off-screen, software) cannot queue frames without bound.
    void Present();
    // The pixels of the frame drawn last, before Present.
    std::optional<Image> Capture() { return renderer_->ReadPixels(); }

    // Drains SDL's event queue to every listener; true when the window was asked to close.
    bool PollEvents();
    // Another part of the platform layer (input, audio focus) that wants to see each SDL event.
    using EventListener = std::function<void(const SDL_Event&)>;
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool desktopGl_ = false;
    bool vsynced_ = false;
    std::unique_ptr<GlRenderer> renderer_;
    void* inFlight_ = nullptr; // the fence of the frame presented last
    std::vector<std::pair<int, EventListener>> listeners_;
    int nextListener_ = 1;
};

} // namespace engine
