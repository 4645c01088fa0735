/*
 * Walks the entries the store hands out, takes the type word and the text form from the kind of
 * value each one holds, and sends keys and texts, but not numbers, through the escaper.
 */
#include "engine/store/StoreDump.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace engine {

namespace {

void WriteEscaped(std::ostream& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '\\': out << "\\\\"; break;
        case '\t': out << "\\t"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        default: out << c;
        }
    }
}

} // namespace

std::string FormatStoredFloat(float value) {
    // A NaN may carry a sign that to_chars would print, so all of them get one spelling here.
    if (std::isnan(value)) return "nan";
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so result.ptr marks the end.
    return std::string(text, result.ptr);
}

void DumpStore(const KeyValueStore& store, std::ostream& out) {
    for (const auto& [key, value] : store.Entries()) {
        WriteEscaped(out, key);
        switch (KeyValueStore::TypeOf(value)) {
        case KeyValueStore::Type::Int: out << "\tint\t" << std::get<int32_t>(value); break;
        case KeyValueStore::Type::Float: out << "\tfloat\t" << FormatStoredFloat(std::get<float>(value)); break;
        case KeyValueStore::Type::Text:
            out << "\ttext\t";
            WriteEscaped(out, std::get<std::string>(value));
            break;
        }
        out << '\n';
    }
}

} // namespace engine
