#pragma once
#include <string>
#include <string_view>

namespace tolvane {

// The player's own words (the dragon's name): how they are kept and how they are shown.
// The naming field takes at most MAX_NAME_LENGTH characters, the widest such name fits every
// panel; a longer name from elsewhere (an older save, an import) is shown as its first 15
// characters and "…". Shown alone a name goes into a literal label; inside a translated
// sentence it is escaped, so it is never read as markup.
class PlayerText {
public:
    static constexpr int MAX_NAME_LENGTH = 16;

    // The name as stored: surrounding white space removed, at most MAX_NAME_LENGTH characters.
    static std::string CleanName(std::string_view typed);
    // The name as shown: one longer than MAX_NAME_LENGTH cut to 15 characters and "…".
    static std::string ShownName(std::string_view name);
    // ShownName made safe to embed in a marked-up sentence.
    static std::string NameInMarkup(std::string_view name);
};

} // namespace tolvane
