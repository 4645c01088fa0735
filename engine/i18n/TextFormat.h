#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Fills "{0}", "{1}" ... placeholders of a translated pattern. Translators make
// mistakes, so a malformed pattern never fails: "{{" and "}}" give literal braces,
// and anything that is not a well-formed placeholder of an existing argument
// ("{", "{x}", "{3}" with one argument) is copied as it stands.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// The placeholder numbers a pattern uses, each once, in ascending order
// (what the table check compares between languages).
std::string PlaceholderSignature(std::string_view pattern);

} // namespace engine
