/*
 * Answers its calls from one process-wide state: the text table, the chosen language, the
 * listeners and a locale per language. A lookup first settles the current language and then asks
 * the table, while number and plural formatting follow the same choice through its locale. The
 * state has no lock, so calls must not overlap across threads.
 */
#include "engine/i18n/Localization.h"

#include <cstdlib>
#include <map>

namespace engine {

namespace {

struct State {
    LocalizationTable table;
    std::string current;
    std::map<int, Localization::Listener> listeners;
    std::map<std::string, std::string, std::less<>> locales;
    int nextHandle = 1;
};

State& S() {
    static State state;
    return state;
}

} // namespace

LocalizationTable& Localization::Table() { return S().table; }

std::string Localization::CurrentLanguage() {
    State& s = S();
    if (s.current.empty() && !s.table.Languages().empty()) return s.table.Languages().front();
    return s.current;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    State& s = S();
    if (!s.table.HasLanguage(language)) return false;
    s.current = std::string(language);
    // Copy first: a listener may add or remove listeners while being told.
    const auto listeners = s.listeners;
    // Runs in handle order, oldest listener first. Since this walks the copy, a listener removed
    // during the round can still be called, and one added waits for the next change.
    for (const auto& [handle, listener] : listeners)
        if (listener) listener();
    return true;
}

void Localization::SetLanguageLocale(std::string_view language, std::string locale) {
    S().locales[std::string(language)] = std::move(locale);
}

std::string Localization::CurrentLocale() {
    const State& s = S();
    const auto it = s.locales.find(CurrentLanguage());
    return it == s.locales.end() || it->second.empty() ? "en" : it->second;
}

std::string Localization::Get(std::string_view key) { return S().table.Lookup(key, CurrentLanguage()); }

int Localization::AddListener(Listener listener) {
    State& s = S();
    // Handles start at 1 and are not rewound by Reset, so a handle from before a reset cannot
    // remove a newer listener.
    const int handle = s.nextHandle++;
    s.listeners.emplace(handle, std::move(listener));
    return handle;
}

void Localization::RemoveListener(int handle) { S().listeners.erase(handle); }

void Localization::Reset() {
    State& s = S();
    s.table = LocalizationTable();
    s.current.clear();
    s.listeners.clear();
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

std::string LocaleLanguageCode(std::string_view locale) {
    // LANGUAGE may hold a list ("pl:en"); the first entry is the preferred one.
    const size_t colon = locale.find(':');
    if (colon != std::string_view::npos) locale = locale.substr(0, colon);
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        code += c;
    }
    // "C.UTF-8" arrives here as "c" and gives nothing, while "pl_PL" stopped at '_' and gives
    // "pl".
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return {};
    return code;
}

} // namespace engine
