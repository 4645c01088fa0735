#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Orders texts the way readers of a language expect: in Polish "ł" comes right after "l" and
// "ż" after "z", in Spanish "ó" sorts with "o". A byte compare of UTF-8 puts every accented
// letter after "z". Backed by ICU's collation for the language's ISO 639-1 code ("pl");
// an unknown code falls back to ICU's root order, which is still letter-aware.
class TextCollator {
public:
    explicit TextCollator(std::string_view languageCode);
    ~TextCollator();
    TextCollator(const TextCollator&) = delete;
    TextCollator& operator=(const TextCollator&) = delete;

    // Negative, zero or positive as a sorts before, with or after b.
    int Compare(std::string_view a, std::string_view b) const;
    bool Less(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }

    // Sorts texts in place, keeping equal texts in their order.
    void Sort(std::vector<std::string>& texts) const;

private:
    struct Impl; // ICU's collator (its namespace is versioned, so it is not named here)
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
