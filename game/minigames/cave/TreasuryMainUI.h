#pragma once
#include "engine/core/Component.h"

#include <string>

namespace engine {
class SoundPlayer;
} // namespace engine

namespace tolvane {

// The cave's buttons: home, the wealth leaderboard and the help tutorial.
class TreasuryMainUI : public engine::Component {
public:
    static constexpr const char* TUTORIAL_OBJECT = "TreasureCaveTutorial";

    // Where the clicks are heard; the scene's feedback sound when not set.
    engine::SoundPlayer* audioSource = nullptr;
    std::string buttonClip = "click";
    // The help tutorial's template (an ExplanationHelper); empty: help only clicks.
    std::string tutorial;

    void Start() override;
    // The device's back key: closes the help when it is open, else goes back where the player came from.
    void OnBackKey();

    void BackToGameRegular();
    void OpenTreasureLeaderboard();
    void OpenHelp();

private:
    void Click();
};

} // namespace tolvane
