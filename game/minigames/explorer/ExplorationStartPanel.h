#pragma once
#include "game/economy/AdPanel.h"

#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Panel;
class Widget;
} // namespace engine

namespace tolvane {

class RefillPoints;

// The panel before an exploration: the stamina points (one is spent to start, one refills every
// half hour, a video adds one), Start, and the way back home.
class ExplorationStartPanel : public AdPanel {
public:
    static constexpr const char* TEMPLATE = "explorer/startPanel";
    static constexpr const char* STAMINA_POOL = "explorer-stamina";
    static constexpr float OUT_OF_STAMINA_TIME = 5.0f;
    // The points' colours, empty and full.
    static constexpr uint32_t EMPTY_COLOR = 0x8DA8C8;
    static constexpr uint32_t FULL_COLOR = 0xF1DDCE;
    static constexpr int64_t REFRESH_DELAY = 100;

    int32_t maxActionPoints = 4;
    RefillPoints* refillPoints = nullptr;
    std::vector<engine::Panel*> staminaPoints;
    engine::Label* pointsCounter = nullptr;
    engine::Label* timer = nullptr;
    engine::Widget* outOfStaminaMessage = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleAdReward() override;
    // Spends a point and starts, or says there is none.
    void StartButton();
    void CloseButton();
    // The device's back key: the panel closes and the player goes back where they came from.
    void HandleBackKey();
    void Refresh();

private:
    int64_t lastUpdate_ = 0;
    int64_t messageUntil_ = 0;
    bool leaving_ = false;
};

} // namespace tolvane
