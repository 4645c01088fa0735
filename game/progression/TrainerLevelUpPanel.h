#pragma once
#include "engine/core/Component.h"

namespace tolvane {

class TrainerLevelUpView;

// The panel the notification service opens when the trainer gains a level.
class TrainerLevelUpPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/trainerLevelUpPanel";

    void ClosePanel();
    TrainerLevelUpView* view() const { return view_; }

    void Start() override;

private:
    TrainerLevelUpView* view_ = nullptr;
};

} // namespace tolvane
