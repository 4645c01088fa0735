#pragma once
#include "game/economy/AdPanel.h"

namespace engine {
class Widget;
}

namespace tolvane {

// The end of an exploration: everything picked up, a video that gives the whole haul once more,
// and the way home (which forgets the exploration).
class TimerOverPanel : public AdPanel {
public:
    static constexpr const char* TEMPLATE = "explorer/timeOverPanel";

    engine::Widget* haulList = nullptr;

    void Start() override;
    // The world stands still behind the panel: its video is looked after every frame.
    void Update() override;
    void HandleAdReward() override;
    void Continue();
    bool doubled() const { return doubled_; }

private:
    bool doubled_ = false;
};

} // namespace tolvane
