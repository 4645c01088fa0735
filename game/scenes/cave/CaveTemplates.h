#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The treasure cave's object templates: one heap of treasure per layout, the thrown pebble with its
// knock and splash, the help tutorial and its pages, and the debug panel.
class CaveTemplates {
public:
    static constexpr std::string_view PEBBLE = "cave/pebble";
    static constexpr std::string_view HIT_EFFECT = "cave/hitEffect";
    static constexpr std::string_view WATER_EFFECT = "cave/waterSplash";
    static constexpr std::string_view TUTORIAL = "cave/tutorial";

    // The heap templates, poorest first ("cave/treasure-0" ...).
    static std::vector<std::string> Layouts();
    static void Register();
};

} // namespace tolvane
