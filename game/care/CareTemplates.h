#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
}

namespace tolvane {

// The care effects the home scene instantiates by name (the splat of a cleaned dropping).
class CareTemplates {
public:
    static void Register();
    // The round button an area entrance (or a building slot) shows while the dragon stands by it.
    static void EntranceButton(engine::GameObject& root, const char* icon, std::string_view key, uint32_t top,
                               uint32_t bottom);
};

} // namespace tolvane
