// Rich-text markup and UTF-8 handling against arbitrary bytes: translations and names players type.
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Parsing never fails; literal mode keeps every code point.
    auto runs = engine::RichText::Parse(text, 40, engine::Color(), false);
    for (const auto& r : runs)
        if (!(r.size > 0)) std::abort();
    auto literal = engine::RichText::Parse(text, 40, engine::Color(), true);
    size_t n = 0;
    for (const auto& r : literal) n += r.text.size();
    if (n != engine::utf8::Length(text)) std::abort();
    // A player's name embedded as escaped markup reads back exactly as typed.
    const std::string clean = engine::utf8::Encode(engine::utf8::Decode(text));
    if (engine::RichText::PlainText(engine::RichText::Escape(clean)) != clean) std::abort();
    // Backspacing always leaves whole code points.
    std::string s = clean;
    while (!s.empty()) {
        engine::utf8::PopBack(s);
        if (engine::utf8::Encode(engine::utf8::Decode(s)) != s) std::abort();
    }
    if (engine::utf8::OffsetOf(text, size + 1) != text.size()) std::abort();
    return 0;
}
