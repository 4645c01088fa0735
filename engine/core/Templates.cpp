/*
 * Maps template names to builders behind R(), a map made on first use so that registration works
 * during static initialisation.
 */
#include "engine/core/Templates.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& R() {
    static std::map<std::string, Templates::Builder, std::less<>> r;
    return r;
}
} // namespace

void Templates::Register(std::string name, Builder builder) { R()[std::move(name)] = std::move(builder); }
bool Templates::Has(std::string_view name) { return Find(name) != nullptr; }
const Templates::Builder* Templates::Find(std::string_view name) {
    auto it = R().find(name);
    // Points into the map: adding other names leaves it valid, Clear does not.
    return it == R().end() ? nullptr : &it->second;
}
void Templates::Clear() { R().clear(); }

} // namespace engine
