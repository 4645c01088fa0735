/*
 * Runs the interface through two frame hooks, one for input and one for drawing. Pointer events,
 * text and keys pushed between frames share one queue, so they are delivered in arrival order:
 * pointers to the gesture recognizer, the rest to the canvas. Drawing fills a batch that this
 * component owns and SceneRenderer holds by bare pointer, so it must be withdrawn before the
 * component goes.
 */
#include "engine/ui/UiRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScenePicker.h"
#include "engine/render/Batch2D.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiPainter.h"

namespace engine {

UiRoot* UiRoot::Find(const World& world) {
    GameObject* o = world.Find(kObjectName, true);
    return o ? o->GetComponent<UiRoot>() : nullptr;
}

UiRoot& UiRoot::Of(World& world) {
    if (UiRoot* r = Find(world)) return *r;
    GameObject& o = world.CreateObject(kObjectName);
    world.DontDestroyOnLoad(o);
    return o.AddComponent<UiRoot>();
}

void UiRoot::Awake() {
    overlay_ = std::make_unique<Batch2D>();
    gestures_.SetCanvas(&canvas_);
    // Taps reach the 3D scene through the main camera unless the game installs its own ray cast.
    World* w = &world();
    gestures_.SetRayCast([this, w](glm::vec2 p) { return ScenePicker::Pick(*w, p, canvas_.Size()); });
    projectToCanvas = [this, w](const GameObject& o) { return ScenePicker::Project(*w, o, canvas_.Size()); };
    // Gives the canvas its real size before the first Render, since input and the two callbacks
    // above already read it.
    canvas_.SetScreenSize(float(Screen::width()), float(Screen::height()));
    hook_ = world().AddFrameHook(FramePhase::Input, [this] { RunInputPhase(Time::unscaledDeltaTime()); });
    renderHook_ = world().AddFrameHook(FramePhase::Render, [this] { Render(); });
}

void UiRoot::OnDestroy() {
    // The hooks capture this, so they must not outlive the component; an id of 0 means none is
    // registered.
    if (hook_) world().RemoveFrameHook(hook_);
    if (renderHook_) world().RemoveFrameHook(renderHook_);
    hook_ = renderHook_ = 0;
    // Withdrawn only if it is still ours, so an overlay set by someone else stays.
    if (SceneRenderer::Overlay() == overlay_.get()) SceneRenderer::SetOverlay(nullptr);
}

void UiRoot::Render() {
    bool showing = false;
    // Root widgets already marked for destruction do not count, so a closing last panel takes the
    // overlay down.
    for (const auto& c : canvas_.Root().Children()) showing |= c->active && !c->PendingDestroy();
    if (!showing) {
        if (SceneRenderer::Overlay() == overlay_.get()) SceneRenderer::SetOverlay(nullptr);
        return;
    }
    BuildOverlay(*overlay_, Screen::width(), Screen::height());
    SceneRenderer::SetOverlay(overlay_.get());
}

void UiRoot::Push(PointerEvent e) {
    e.time = Time::unscaledTime();
    PushStamped(e);
}

void UiRoot::PushStamped(const PointerEvent& e) { queue_.push_back({Queued::Kind::POINTER, e, {}, 0}); }

void UiRoot::PushText(std::string utf8) { queue_.push_back({Queued::Kind::TEXT, {}, std::move(utf8), 0}); }

void UiRoot::PushKey(int key) { queue_.push_back({Queued::Kind::KEY, {}, {}, key}); }

void UiRoot::RunInputPhase(float realDelta) {
    // Layout comes first so that hit tests see the rectangles of the current tree.
    canvas_.Layout();
    gestures_.ClearRecords();
    std::vector<Queued> items;
    // Handlers may push more input while this runs. It lands in the emptied queue_ and waits for
    // the next phase, so the loop's vector never changes under it.
    items.swap(queue_);
    for (const Queued& q : items) {
        switch (q.kind) {
        case Queued::Kind::POINTER: gestures_.Process(q.pointer); break;
        case Queued::Kind::TEXT: canvas_.TextInput(q.text); break;
        case Queued::Kind::KEY: canvas_.KeyPress(q.key); break;
        }
    }
    // Comes last, so widgets destroyed by the events above are removed in the same phase.
    canvas_.Update(realDelta);
}

void UiRoot::BuildOverlay(Batch2D& batch, int widthPx, int heightPx) {
    // Must precede Begin and the painter, which take the canvas size and scale it computes.
    canvas_.SetScreenSize(float(widthPx), float(heightPx));
    batch.Begin(canvas_.Size().x, canvas_.Size().y);
    TextRenderer* text = TextRenderer::Shared();
    UiPainter painter(batch, canvas_.Scale(), text, &painterBuffers_);
    canvas_.Draw(painter);
    batch.UseAtlas(PictureAtlas::Shared());
    if (text) batch.DrawWhiteFrom(text->Atlas().Texture(), text->Atlas().WhiteU(), text->Atlas().WhiteV());
    batch.MergeCommands();
    // Glyphs and icons first met while drawing go to their textures before the renderer reads them.
    if (text) text->Atlas().Sync();
    PictureAtlas::Shared().Sync();
}

} // namespace engine
