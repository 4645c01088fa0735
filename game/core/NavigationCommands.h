#pragma once

namespace tolvane {

// Scenario commands for moving between scenes and languages the way a player does:
//   press NAME                 press the button object of that name
//   fade-to SCENE              fade to a scene through the scene's changer
//   language NAME              choose a language in the settings ("German")
//   expect-language NAME       the current language
//   expect-hidden-object NAME  the object exists but is not shown (inactive)
class NavigationCommands {
public:
    static void Register();
};

} // namespace tolvane
