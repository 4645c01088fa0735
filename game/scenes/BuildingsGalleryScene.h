#pragma once
#include <string_view>

namespace tolvane {

// Every kind of structure side by side at its first level ("BuildingsFirstLevel") or at its highest
// ("BuildingsLastLevel"): the pictures of the building models in docs/screens/.
class BuildingsGalleryScene {
public:
    static constexpr std::string_view FIRST_LEVEL = "BuildingsFirstLevel";
    static constexpr std::string_view LAST_LEVEL = "BuildingsLastLevel";
    static void Register();
};

} // namespace tolvane
