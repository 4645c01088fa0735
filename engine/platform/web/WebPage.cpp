#include "engine/platform/web/WebPage.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/ProcessClock.h"
#include "engine/platform/web/WebAudioDevice.h"
#include "engine/platform/web/WebInputBridge.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

// The page's side (page.js): the first frame is up; the store's folder is to be copied to IndexedDB.
// clang-format off
EM_JS(void, tl_page_first_frame, (), { if (Module.tlFirstFrame) Module.tlFirstFrame(); });
EM_JS(void, tl_page_persist, (), { if (Module.tlPersist) Module.tlPersist(); });
// The game was closed (its quit button): the page says so and offers to start it again.
EM_JS(void, tl_page_closed, (), { if (Module.tlClosed) Module.tlClosed(); });
// Where the canvas is on the page and how big, in CSS pixels: left, top, width, height (asked once a frame,
// in one call, so that a frame leaves one object behind for the browser's garbage collector, not three).
EM_JS(void, tl_canvas_rect, (double* out), {
    const r = (Module.tlCanvas || (Module.tlCanvas = document.getElementById("canvas"))).getBoundingClientRect();
    HEAPF64[out >> 3] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
});
// clang-format on

namespace engine {

namespace {

constexpr size_t kFrameWindow = 300;

WebPage* g_page = nullptr;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<size_t>(std::ceil(p * double(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// The first widget text of `w` or its descendants (a tile's caption may sit on a child).
std::string TextOf(const Widget& w) {
    if (std::string text = w.DisplayedText(); !text.empty()) return text;
    for (const auto& child : w.Children())
        if (child->active)
            if (std::string text = TextOf(*child); !text.empty()) return text;
    return {};
}

// The translation key whose text in the current language is `text`, if one is.
std::string KeyOf(const std::string& text) {
    static std::string language;
    static std::map<std::string, std::string> keys;
    if (language != Localization::CurrentLanguage()) {
        language = Localization::CurrentLanguage();
        keys.clear();
        for (const std::string& key : Localization::Table().Keys()) keys.emplace(Localization::Get(key), key);
    }
    auto it = keys.find(text);
    return it != keys.end() ? it->second : std::string();
}

// Whether `inner` is `outer` or lies inside it.
bool Within(const Widget* inner, const Widget* outer) {
    for (; inner; inner = inner->Parent())
        if (inner == outer) return true;
    return false;
}

// What a player can see and tap on the top of the interface, in CSS pixels of the page: every tappable
// widget a tap on its middle reaches, and every text nothing covers (tappable: false).
void CollectVisible(const UiCanvas& canvas, const Widget& w, glm::vec2 origin, double ratio, nlohmann::json& out) {
    if (!w.active || w.PendingDestroy()) return;
    const auto* button = dynamic_cast<const Button*>(&w);
    const UiRect& r = w.WorldRect();
    if (!r.Empty()) {
        const Widget* hit = canvas.HitTest(r.Center());
        const bool tappable = w.AcceptsPress() && (!button || button->interactable) && Within(hit, &w);
        const std::string text = tappable ? TextOf(w) : w.DisplayedText();
        const bool uncovered = !hit || Within(&w, hit) || Within(hit, &w);
        if (tappable || (!text.empty() && uncovered && w.Children().empty())) {
            const glm::vec2 min = origin + canvas.CanvasToScreen(r.Min()) / float(ratio);
            const glm::vec2 size = canvas.CanvasToScreen(r.Size()) / float(ratio);
            out.push_back({{"text", text},
                           {"key", KeyOf(text)},
                           {"name", w.Name()},
                           {"tappable", tappable},
                           {"x", min.x},
                           {"y", min.y},
                           {"w", size.x},
                           {"h", size.y}});
        }
    }
    for (const auto& child : w.Children()) CollectVisible(canvas, *child, origin, ratio, out);
}

} // namespace

WebPage* WebPage::Current() { return g_page; }

WebPage* WebPage::Start(const WindowedOptions& options) {
    ProcessClock::Trace("page starts");
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = options.window.multisamples > 0 ? EM_TRUE : EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        LogError("this browser gives the page no WebGL 2");
        return nullptr;
    }
    if (!gl::LoadFunctions()) return nullptr;

    auto* page = new WebPage(); // lives as long as the page
    page->renderer_ = std::make_unique<GlRenderer>(false);
    if (!page->renderer_->Ready()) {
        LogError("the renderer could not start on this browser's WebGL 2");
        return nullptr;
    }
    page->frame_ = std::make_unique<RenderFrame>();
    Time::Reset();
    page->world_ = std::make_unique<World>();
    page->audio_ = WebAudioDevice::Open();
    page->input_ = std::make_unique<WebInputBridge>(*page->world_, kCanvas);
    page->FitCanvas();
    page->sounds_ = SoundSynth::Names();
    g_page = page;

    const std::string first = options.scene.empty() ? Scenes::StartScene() : options.scene;
    if (!first.empty()) {
        if (!Scenes::Has(first)) {
            LogError("unknown scene \"" + first + "\"");
            return nullptr;
        }
        page->world_->LoadSceneNow(first);
    }
    if (auto* store = dynamic_cast<SqliteStore*>(&Prefs())) page->commitsStored_ = store->Commits();
    page->last_ = emscripten_get_now();
    ProcessClock::Trace("first scene loaded");
    return page;
}

void WebPage::FitCanvas() {
    double rect[4] = {0, 0, 0, 0};
    tl_canvas_rect(rect);
    const double cssW = rect[2], cssH = rect[3];
    ratio_ = std::max(0.25, emscripten_get_device_pixel_ratio());
    const int w = std::max(1, int(std::lround(cssW * ratio_)));
    const int h = std::max(1, int(std::lround(cssH * ratio_)));
    if (w != width_ || h != height_) {
        emscripten_set_canvas_element_size(kCanvas, w, h);
        width_ = w;
        height_ = h;
    }
    origin_ = {float(rect[0]), float(rect[1])};
    input_->SetPlacement(origin_, ratio_);
}

void WebPage::Frame() {
    if (closed_) return;
    const double now = emscripten_get_now();
    const double dt = std::max(0.0, (now - last_) / 1000.0);
    last_ = now;
    if (world_->applicationPaused()) return;
    FitCanvas();
    world_->Frame(dt);
    Screen::Set(width_, height_, float(ratio_));
    SceneRenderer::Collect(*world_, float(width_) / float(height_), *frame_);
    renderer_->Draw(*frame_, width_, height_);
    const double spent = emscripten_get_now() - now;
    if (world_->sceneName() != frameScene_) {
        // This frame loaded a scene: its time is the load's, and the frame figures start again for the
        // new scene, so that they describe playing it rather than the way in.
        frameScene_ = world_->sceneName();
        sceneLoadMs_ = spent;
        frameMs_.clear();
        nextFrame_ = 0;
    } else if (frameMs_.size() < kFrameWindow) {
        frameMs_.push_back(spent);
        nextFrame_ = frameMs_.size() % kFrameWindow;
    } else {
        frameMs_[nextFrame_] = spent;
        nextFrame_ = (nextFrame_ + 1) % kFrameWindow;
    }
    if (firstFrameMs_ < 0) {
        firstFrameMs_ = emscripten_get_now(); // since the navigation started
        ProcessClock::Trace("first frame drawn");
        tl_page_first_frame();
    }
    PersistStore(false);
    // The built-in sounds are made one a frame after the first, as the window's preload thread makes them,
    // so that neither the first frame nor a first sound waits for all of them.
    if (nextSound_ < sounds_.size()) SoundLibrary::Instance().Get(sounds_[nextSound_++]);
    if (world_->quitRequested()) Close();
}

void WebPage::Close() {
    // As the app closes: the final teardown and flush, then the save goes on to lasting storage.
    closed_ = true;
    emscripten_cancel_main_loop();
    input_.reset();
    world_->Shutdown();
    PersistStore(true);
    tl_page_closed();
}

void WebPage::PersistStore(bool now) {
    auto* store = dynamic_cast<SqliteStore*>(&Prefs());
    if (!store) return;
    if (!now && store->Commits() == commitsStored_) return;
    commitsStored_ = store->Commits();
    tl_page_persist();
}

void WebPage::SetVisible(bool visible) {
    if (closed_) return;
    // Hidden: every pause handler runs and the store is flushed, then copied on at once.
    world_->SetApplicationPaused(!visible);
    if (!visible) PersistStore(true);
    last_ = emscripten_get_now();
}

std::string WebPage::Inspect() const {
    nlohmann::json widgets = nlohmann::json::array();
    if (UiRoot* ui = closed_ ? nullptr : UiRoot::Find(*world_)) {
        UiCanvas& canvas = ui->Canvas();
        CollectVisible(canvas, canvas.Root(), origin_, ratio_, widgets);
    }
    return nlohmann::json{{"scene", world_->sceneName()},
                          {"firstFrameMs", firstFrameMs_},
                          {"frameCpuMs",
                           {{"p50", Percentile(frameMs_, 0.5)},
                            {"p99", Percentile(frameMs_, 0.99)},
                            {"frames", frameMs_.size()},
                            {"sceneLoad", sceneLoadMs_}}},
                          {"widgets", std::move(widgets)}}
        .dump();
}

} // namespace engine

// The page's test hook and its visibility, called from page.js.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tl_inspect_json() {
    static std::string json;
    json = engine::WebPage::Current() ? engine::WebPage::Current()->Inspect() : std::string("null");
    return json.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tl_page_visibility(int visible) {
    if (engine::WebPage::Current()) engine::WebPage::Current()->SetVisible(visible != 0);
}
