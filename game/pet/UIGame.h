#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/core/DragonStadium.h"
#include "game/core/HomeActions.h"
#include "game/pet/ExplorationHud.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Widget;
}

namespace tolvane {

// The home scene's HUD (tag "GameUIActions"): its action panels and modes (regular, feeding,
// washing in the rain, exploration, play-ball, sleeping), the sleep and wake-up sequences with
// their night and day, the time acceleration and the evolution button.
class UIGame : public engine::Component, public ExplorationHud, public HomeActions {
public:
    enum class Mode { REGULAR, FEEDING, WASHING, EXPLORATION, PLAY_BALL, SLEEPING };

    // The book of games opens only for a dragon with more energy than this; at it or below,
    // the no-energy panel opens instead.
    static constexpr float MIN_ENERGY_FOR_GAMES = 20.0f;

    // Scene content.
    engine::Widget* mainActionsPanel = nullptr;
    engine::Widget* sleepingDragonActionsPanel = nullptr;
    engine::Widget* explorationActionsPanel = nullptr;
    engine::Widget* playBallActionsPanel = nullptr;
    engine::Widget* spongePanel = nullptr;
    engine::Button* accelerationButton = nullptr;
    engine::Widget* accelerationNormalSpeedIcon = nullptr;
    engine::Widget* accelerationHighSpeedIcon = nullptr;
    engine::Widget* makeNightButton = nullptr;
    engine::Widget* makeDayButton = nullptr;
    engine::Widget* startRainingButton = nullptr;
    engine::Widget* stopRainingButton = nullptr;
    std::vector<engine::Widget*> hiddenPanelsWhenFeeding;
    std::string rain = "home/rain";
    // The HUD's shop: the ball shop.
    std::string ballsShopPrefab = "ui/ballsShop";
    std::string speedUpClip = "whoosh";

    bool isTimeAccelerated = false;
    bool isChangeTimeSpeedPressed = false;

    void Awake() override;
    void Start() override;

    void HandleOpenInfoPanel();
    void openBookOfGamesDialog();
    void OpenNoEnergyPanel();
    void OpenBallShop();
    void OpenDresser();
    void OpenBackpack();
    void OpenBuilding();
    void HandleOnBackToMenuButton();
    // The feed and ball buttons: the tap guard, then the step below.
    void HandleFeedButton();
    void HandlePlayBallButton();
    // Steps, also taken inside another handler (an area entrance's press): no second guard test.
    void StartFeeding() override;
    void StopFeeding();
    void startRaining();
    void stopRaining();
    void startExplorationMode();
    void stopExplorationMode();
    // The exploration panel's back button (the tap guard, then stopExplorationMode).
    void HandleStopExplorationButton();
    void startPlayBallMode();
    void stopPlayBallMode();
    // What the area entrances around the home ask of the HUD.
    void OpenNotEnoughEnergyPanel() override { OpenNoEnergyPanel(); }
    void StopExplorationMode() override { stopExplorationMode(); }
    void StartPlayBallMode() override { startPlayBallMode(); }
    void OpenTrainerPage() override;
    void ChangeTimeSpeed();
    void AccelerateTime();
    void DecelerateTime();
    void ShowAccelerationButtons();
    void HideAccelerationButtons();
    // The dragon walks to a tapped spot / has arrived.
    void ShowAccelerationButton() override { ShowAccelerationButtons(); }
    void HideAccelerationButton() override {
        HideAccelerationButtons();
        DecelerateTime();
    }
    void goToSleep();
    void wakeUp();
    // The end of the falling-asleep sequence: the sleeping actions appear.
    void FinishFallingAsleep();
    void GoToSleepInstantly(engine::GameObject* dragon);
    void makeDay();
    void makeNight();
    void HandleEvolutionButton();
    static void HidePanels(const std::vector<engine::Widget*>& list) { TogglePanels(false, list); }
    static void ShowPanels(const std::vector<engine::Widget*>& list) { TogglePanels(true, list); }
    static void TogglePanels(bool active, const std::vector<engine::Widget*>& list);
    void DestroyAreaActivationButton();

    Mode mode() const { return mode_; }
    bool night() const { return night_; }

    // The next stage of an evolution (BABY to TEEN, TEEN to ADULT, any other stays).
    static DragonStadium NextStage(DragonStadium stage);

private:
    // Puts the home back as it was before the game of fetch and pays the trainer for its coins.
    void EndPlayBallMode();
    bool Guard();
    void Feedback();
    void NightSettings();
    void DaySettings();
    void ShowSleepingPanels();
    void RefreshSpeedIcon();
    void ComingSoon();
    engine::GameObject* Dragon() const;
    // The trainer's ring, on a canvas element of its own beside the HUD (hidden with it while feeding).
    engine::Widget* TrainerRing() const;
    void SetGameMode(int mode);
    Mode mode_ = Mode::REGULAR;
    bool night_ = false;
};

} // namespace tolvane
