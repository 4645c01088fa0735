#pragma once
#include "game/economy/AdPanel.h"
#include "game/economy/Resource.h"

#include <map>

namespace engine {
class Label;
class Widget;
}

namespace tolvane {

// The end of a run: puts the haul into the wallet once, counts the final score up, lists what was
// collected, and offers the video that grants the haul a second time (none when nothing was collected).
class RunnerOverPanel : public AdPanel {
public:
    engine::Label* scoreLabel = nullptr;
    engine::Label* bestLabel = nullptr;
    engine::Label* haulCaption = nullptr;
    engine::Widget* haulList = nullptr;
    float countDelay = 0.25f;

    void Setup(int32_t finalScore, int32_t lastBestScore, const std::map<Resource, int32_t>& collected);
    void Start() override;
    void Update() override;
    void HandleAdReward() override;

    void OnPlayButton();
    void ToMenu();

    int32_t finalScore() const { return finalScore_; }
    float shownScore() const { return shown_; }

private:
    void ShowHaul();
    std::map<Resource, int32_t> collected_;
    int32_t finalScore_ = 0;
    int32_t lastBest_ = 0;
    bool added_ = false;
    float wait_ = 0.0f;
    float shown_ = 0.0f;
    int32_t lastShown_ = -1;
    bool counting_ = false;
};

} // namespace tolvane
