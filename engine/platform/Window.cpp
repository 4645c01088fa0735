#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/ProcessClock.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {
// One attempt at a window with a context of the given kind; leaves nothing behind when it fails.
bool TryOpen(const WindowOptions& o, bool desktop, int samples, SDL_Window*& window, SDL_GLContext& context) {
    SDL_GL_ResetAttributes();
    if (desktop) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window) return false;
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    return true;
}
} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // On X11 take the context through EGL rather than GLX: GLX makes a throw-away context first to look up its
    // extensions, which on a software driver costs about 80 ms of start-up. SDL_VIDEO_X11_FORCE_EGL=0 in the
    // environment still chooses GLX, and GLX is tried below when EGL cannot make a window here.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogWarning(std::string("no video: ") + SDL_GetError());
        return nullptr;
    }
    ProcessClock::Trace("video started");
    WindowOptions o = options;
    // Keep the default size inside the desktop (a 1080p screen minus its task bar and title bar).
    SDL_Rect usable;
    if (!o.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        const int maxH = usable.h - 60;
        if (o.height > maxH && maxH > 200) {
            o.width = o.width * maxH / o.height;
            o.height = maxH;
        }
    }
    std::unique_ptr<Window> w(new Window());
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool desktop = false;
    // Antialiased first, then without; OpenGL ES first, then desktop GL.
    auto openAny = [&] {
        for (int samples : {std::max(0, o.multisamples), 0}) {
            for (bool tryDesktop : {false, true}) {
                if (TryOpen(o, tryDesktop, samples, window, context)) {
                    desktop = tryDesktop;
                    return true;
                }
            }
            if (samples == 0) break;
        }
        return false;
    };
    bool opened = openAny();
    if (!opened && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        opened = openAny();
    }
    if (!opened) {
        LogWarning(std::string("no OpenGL ES 3.0 or GL 3.3 context: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    ProcessClock::Trace("window and GL context made", StartupTrace::Owner::Driver);
    w->window_ = window;
    w->context_ = context;
    w->desktopGl_ = desktop;
    if (!gl::LoadFunctions()) return nullptr;
    if (o.vsync && !o.hidden) {
        // Adaptive vsync when the driver has it, plain vsync otherwise.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        w->vsynced_ = SDL_GL_GetSwapInterval() != 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    w->renderer_ = std::make_unique<GlRenderer>(desktop);
    if (!w->renderer_->Ready()) return nullptr;
    // Mostly the driver compiling and linking the shaders.
    ProcessClock::Trace("renderer ready (shaders compiled)", StartupTrace::Owner::Driver);
    const char* version = reinterpret_cast<const char*>(gl::glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER));
    LogInfo(std::string("GL: ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    return w;
}

Window::~Window() {
    if (inFlight_) gl::glDeleteSync(static_cast<GLsync>(inFlight_));
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::LogicalSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::Draw(const RenderFrame& frame) {
    const glm::ivec2 size = DrawableSize();
    renderer_->Draw(frame, size.x, size.y);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
    GLsync done = gl::glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (inFlight_) {
        GLsync previous = static_cast<GLsync>(inFlight_);
        gl::glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
        gl::glDeleteSync(previous);
    }
    inFlight_ = done;
}

bool Window::PollEvents() {
    bool close = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) close = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) close = true;
        // Copy: a listener may add or remove listeners.
        const auto listeners = listeners_;
        for (const auto& [id, l] : listeners) l(e);
    }
    return close;
}

int Window::AddEventListener(EventListener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

} // namespace engine
