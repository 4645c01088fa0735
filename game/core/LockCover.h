#pragma once
#include <string>

namespace engine {
class Button;
class Label;
class Panel;
} // namespace engine

namespace tolvane {

// The grey cover over a locked row button (a game not open yet): the lock's icon at the left and
// the lock's message beside it. While the lock has nothing to say (a build lock speaks only when
// pressed) the cover shows the row's own title, which it hides, so the player sees what is locked.
class LockCover {
public:
    // Made hidden; `message` receives the label the lock writes to.
    static engine::Panel& Over(engine::Button& row, const std::string& name, engine::Label** message);
};

} // namespace tolvane
