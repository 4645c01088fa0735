#pragma once
#include <string_view>

namespace tolvane {

// The exploration's panels (start, pause, time over) and its tutorial.
class ExplorerTemplates {
public:
    static constexpr std::string_view TUTORIAL = "explorer/tutorial";
    static constexpr std::string_view TUTORIAL_ID = "Explorer";

    static void Register();
};

} // namespace tolvane
