#pragma once
#include "engine/core/Component.h"

namespace engine {
class Widget;
}

namespace tolvane {

// Developer controls of the exploration (only with --debug): kill the first two monsters, or
// bring every monster back.
class ExplorerDebug : public engine::Component {
public:
    engine::Widget* panel = nullptr;

    void Open();
    void Close();
    void KillFirst();
    void KillSecond();
    void ResetMonsters();

    void Start() override { Close(); }
};

} // namespace tolvane
