#pragma once
#include "engine/core/World.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// One engine service of type T per world (physics, animation, navigation, tweens), made on first use.
// The world's frame hooks keep it alive, so it lives exactly as long as its world and outlives every
// object of it (objects go first when a world is torn down). T is constructed from the World&.
class WorldService {
public:
    template <class T> static T& Of(World& world) {
        for (auto it = Entries().begin(); it != Entries().end();) {
            auto alive = it->service.lock();
            if (!alive) {
                it = Entries().erase(it);
                continue;
            }
            if (it->world == &world && it->type == &typeid(T)) return *static_cast<T*>(alive.get());
            ++it;
        }
        auto made = std::make_shared<T>(world);
        std::shared_ptr<void> keep = made;
        world.AddFrameHook(FramePhase::Render, [keep] {});
        Entries().push_back({&world, &typeid(T), keep});
        return *made;
    }

private:
    // One service registered for one world, found again by its type.
    struct Entry {
        const World* world;
        const std::type_info* type;
        std::weak_ptr<void> service;
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

} // namespace engine
