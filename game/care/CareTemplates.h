#pragma once

namespace tolvane {

// The care effects the home scene instantiates by name (the splat of a cleaned dropping).
class CareTemplates {
public:
    static void Register();
};

} // namespace tolvane
