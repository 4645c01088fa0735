#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Widget.h"

#include <memory>

namespace engine {

// Puts a widget tree (a panel, a HUD) on the world's canvas for as long as its object lives: shown while
// the object is active, removed when the object is destroyed. Panels are templates whose root object
// carries one of these; closing a panel destroys its object.
class UiElement : public Component {
public:
    UiElement() = default;
    explicit UiElement(std::unique_ptr<Widget> root) : pending_(std::move(root)) {}

    // Makes the root widget (before or after the element is awake).
    template <class T, class... Args> T& Build(Args&&... args) {
        auto w = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *w;
        SetRoot(std::move(w));
        return ref;
    }
    void SetRoot(std::unique_ptr<Widget> root);
    Widget* Root() const { return root_; }
    // Closes the panel: its object is destroyed at the end of the frame and its widgets go with it.
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    std::unique_ptr<Widget> pending_;
    Widget* root_ = nullptr;
    WeakRef<class UiRoot> ui_; // the canvas owning root_; gone first when the world shuts down
    bool awake_ = false;
};

} // namespace engine
