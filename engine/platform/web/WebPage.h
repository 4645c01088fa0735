#pragma once
#include "engine/platform/WindowedRunner.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlRenderer;
struct RenderFrame;
class WebAudioDevice;
class WebInputBridge;
class World;

// The game running in a browser page: the WebGL 2 context on the page's canvas, one frame per animation
// frame of the browser, the canvas kept at the page's size times its pixel ratio, the game paused while
// the page is hidden, and every save copied on to the browser's lasting storage. It lives as long as the
// page (the browser never returns from its main loop).
class WebPage {
public:
    static constexpr const char* kCanvas = "#canvas";

    // Opens the context and the first scene; nullptr (with a message on the console) when it cannot.
    static WebPage* Start(const WindowedOptions& options);
    // The page's one instance, or nullptr before Start.
    static WebPage* Current();

    void Frame();
    // The page was hidden (the app goes to the background: paused, saved, stored) or shown again.
    void SetVisible(bool visible);
    // What the test hook reads: the scene, start-up and frame figures, and what a player sees and can tap
    // (widgets with their texts, keys, names and places in CSS pixels of the page).
    std::string Inspect() const;

private:
    WebPage() = default;
    void FitCanvas();
    void Close();
    void PersistStore(bool now);

    std::unique_ptr<World> world_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<RenderFrame> frame_;
    std::unique_ptr<WebAudioDevice> audio_;
    std::unique_ptr<WebInputBridge> input_;
    int width_ = 0, height_ = 0; // drawable pixels
    double ratio_ = 1.0; // drawable pixels per CSS pixel
    glm::vec2 origin_{0.0f}; // the canvas's top left on the page, CSS pixels
    double last_ = 0.0;
    double firstFrameMs_ = -1.0;
    std::vector<double> frameMs_; // the current scene's last frames' CPU time, a ring
    std::string frameScene_; // the scene those frames are of
    double sceneLoadMs_ = 0.0; // the CPU time of the frame that loaded it
    size_t nextFrame_ = 0;
    unsigned long long commitsStored_ = 0;
    std::vector<std::string> sounds_; // the built-in sounds, made one a frame
    size_t nextSound_ = 0;
    bool closed_ = false; // the game was quit: the page shows a button that starts it again
};

} // namespace engine
