#pragma once

namespace tolvane {

// The book of games as a scene of its own: a title, one button per mini-game and
// a way back.
class GamesBookScene {
public:
    static constexpr const char* TITLE_OBJECT = "GamesBookTitle";
    static void Register();
};

} // namespace tolvane
