#pragma once
#include "engine/core/Component.h"

#include <string>

namespace tolvane {

// Asks the player to rate the game in the store; opens by itself at most once per installation.
class RatingPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/ratingPanel";
    static constexpr const char* OBJECT_NAME = "RatingPanel";
    // The store page of this game.
    static constexpr const char* STORE_URI = "market://details?id=com.tolvane.dragon";

    static RatingPanel* Open(engine::World& world);

    void Start() override;
    void HandleRateButton();
    void HandleLaterButton();
};

} // namespace tolvane
