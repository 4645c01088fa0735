#pragma once

namespace tolvane {

// The care objects the home scene instantiates by name: the dropping ("Poop") and its splat.
class CareTemplates {
public:
    static void Register();
};

} // namespace tolvane
