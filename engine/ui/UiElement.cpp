/*
 * Hangs a widget tree on the world's canvas and keeps its visibility and lifetime in step with the
 * owning component. A root given before Awake waits in pending_; afterwards SetRoot attaches it at
 * once, destroying the previous one first.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRoot.h"

namespace engine {

void UiElement::SetRoot(std::unique_ptr<Widget> root) {
    // At shutdown the canvas goes first and leaves root_ dangling, so ui_ must be checked before
    // root_ is touched.
    if (root_ && ui_) root_->Destroy();
    root_ = nullptr;
    pending_ = std::move(root);
    if (awake_) Attach();
}

void UiElement::Attach() {
    if (!pending_) return;
    if (pending_->Name().empty()) pending_->SetName(gameObject().name());
    pending_->active = isActiveAndEnabled() || !awake_;
    UiRoot& ui = UiRoot::Of(world());
    ui_ = ui.Weak(&ui);
    root_ = &ui.Canvas().Root().AddChild(std::move(pending_));
}

void UiElement::Awake() {
    awake_ = true;
    Attach();
}

void UiElement::OnEnable() {
    if (root_ && ui_) root_->active = true;
}

void UiElement::OnDisable() {
    if (root_ && ui_) root_->active = false;
}

void UiElement::OnDestroy() {
    if (root_ && ui_) root_->Destroy();
    root_ = nullptr;
}

void UiElement::Close() { world().Destroy(gameObject()); }

} // namespace engine
