#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <array>
#include <string_view>

namespace engine {
class Label;
class Widget;
}

namespace tolvane {

// The "Zzz" over the sleeping dragon's head: three letters that rise and fade in turn, drawn on the
// interface where the head shows on screen, so sleep reads at a glance from any camera. Sits on the dragon.
class SleepZzz : public engine::Component {
public:
    static constexpr std::string_view WIDGET = "sleep-zzz";
    static constexpr float CYCLE_SECONDS = 2.4f;

    void Show();
    void Hide();
    bool Showing() const { return holder_.get() != nullptr; }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::WeakRef<engine::GameObject> holder_;
    engine::Widget* root_ = nullptr;
    std::array<engine::Label*, 3> letters_{};
    float time_ = 0.0f;
};

} // namespace tolvane
