#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers for text the player types and text we draw; malformed bytes become U+FFFD.
namespace utf8 {
// Code points of UTF-8 text.
std::u32string Decode(std::string_view s);
// Adds the code points of UTF-8 text to `out`.
void DecodeAppend(std::string_view s, std::u32string& out);
// Adds one code point to UTF-8 text.
void Append(std::string& out, char32_t cp);
// UTF-8 text of code points.
std::string Encode(std::u32string_view s);
// Number of code points.
size_t Length(std::string_view s);
// Byte offset of code point `index` (clamped to the end).
size_t OffsetOf(std::string_view s, size_t index);
// Removes the last code point (backspace).
void PopBack(std::string& s);
} // namespace utf8

} // namespace engine
