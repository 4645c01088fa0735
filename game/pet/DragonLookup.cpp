/*
 * Searches the object tree in both directions: DragonOf climbs from a part to its tagged ancestor,
 * FindPart descends from a root to a named child.
 */
#include "game/pet/DragonLookup.h"

#include "engine/core/World.h"
#include "game/core/Tags.h"

namespace tolvane {

engine::WeakRef<engine::GameObject> DragonLookup::Find(engine::World& world) {
    engine::GameObject* d = world.FindWithTag(Tags::DRAGON);
    return d ? d->Weak() : engine::WeakRef<engine::GameObject>();
}

engine::GameObject* DragonLookup::DragonOf(engine::GameObject& part) {
    for (engine::Transform* t = &part.transform(); t; t = t->parent())
        if (t->gameObject().CompareTag(Tags::DRAGON)) return &t->gameObject();
    return nullptr;
}

// Depth first, so a match deep under an earlier child wins over a later direct child. The root's
// own name is not tested.
engine::Transform* DragonLookup::FindPart(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.children()) {
        // Skips everything below a destroyed child as well.
        if (child->gameObject().destroyed()) continue;
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* deeper = FindPart(*child, name)) return deeper;
    }
    return nullptr;
}

} // namespace tolvane
