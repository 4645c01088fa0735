/*
 * Holds the scene builders, the start scene's name and the event handlers in one Registry behind
 * R(). Loaded and unloaded handlers share a list and one run of ids, so RemoveHandler needs only
 * the id; Notify picks the right ones by their flag.
 */
#include "engine/core/Scenes.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
struct Registry {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::string start;
    struct Entry {
        int id;
        bool unloaded;
        Scenes::Handler handler;
    };
    std::vector<Entry> handlers;
    int nextId = 1;
};
// Made on first use, so scenes can be registered during static initialisation in any order of
// files.
Registry& R() {
    static Registry r;
    return r;
}

void Notify(bool unloaded, const std::string& name) {
    // Copy: a handler may add or remove handlers.
    auto handlers = R().handlers;
    // A handler removed during this loop is still called from the copy; one added waits for the
    // next event.
    for (auto& e : handlers)
        if (e.unloaded == unloaded && e.handler) e.handler(name);
}
} // namespace

void Scenes::Register(std::string name, Builder builder) { R().builders[std::move(name)] = std::move(builder); }
bool Scenes::Has(std::string_view name) { return Find(name) != nullptr; }
const Scenes::Builder* Scenes::Find(std::string_view name) {
    auto it = R().builders.find(name);
    // Points into the map: registering other names leaves it valid, Clear does not.
    return it == R().builders.end() ? nullptr : &it->second;
}
std::vector<std::string> Scenes::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : R().builders) out.push_back(k);
    return out;
}
void Scenes::SetStartScene(std::string name) { R().start = std::move(name); }
const std::string& Scenes::StartScene() { return R().start; }

int Scenes::AddUnloadedHandler(Handler handler) {
    int id = R().nextId++;
    R().handlers.push_back({id, true, std::move(handler)});
    return id;
}
int Scenes::AddLoadedHandler(Handler handler) {
    int id = R().nextId++;
    R().handlers.push_back({id, false, std::move(handler)});
    return id;
}
void Scenes::RemoveHandler(int id) {
    auto& h = R().handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const Registry::Entry& e) { return e.id == id; }), h.end());
}
// Also empties the start scene and restarts ids at 1, so ids from before must not be used again.
void Scenes::Clear() { R() = Registry{}; }
void Scenes::NotifyUnloaded(const std::string& name) { Notify(true, name); }
void Scenes::NotifyLoaded(const std::string& name) { Notify(false, name); }

} // namespace engine
