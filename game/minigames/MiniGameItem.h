#pragma once
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"
#include "game/minigames/MiniGame.h"

#include <string>

namespace engine {
class Widget;
}

namespace tolvane {

// One row of the book of games: title, icon, the lock that still covers it, and
// a click that opens the game.
class MiniGameItem : public engine::Component {
public:
    MiniGame description;
    engine::SoundPlayer* feedbackSource = nullptr;
    std::string feedbackSound;

    void Start() override;
    // Plays the feedback sound (if any) and loads the game's scene. A shown lock
    // sits over the row and takes the press itself.
    void OnClick();

    const std::string& TitleText() const { return titleText_; }
    const std::string& IconName() const { return description.icon; }
    // Shown again in the current language (the language was switched).
    void Relabel();
    // Draws the row into a list on the interface: the game's button with its icon and
    // title, and the locks over it (they take the taps while they show).
    void BuildWidget(engine::Widget& list);

private:
    std::string titleText_;
};

} // namespace tolvane
