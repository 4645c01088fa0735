#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// The process-wide registry of object templates by name (the asset path the game
// uses, e.g. "buildable/appleTree"). A template's builder fills in a fresh root
// object: components, children, their settings. World::Instantiate makes a copy.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static const Builder* Find(std::string_view name);
    static void Clear();
};

} // namespace engine
