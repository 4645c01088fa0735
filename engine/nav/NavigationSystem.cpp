/*
 * Keeps a list of agent pointers it does not own and steps them from a frame hook. Because a step
 * may add or remove agents, the walk runs over a copy and checks the live list before touching
 * each one.
 */
#include "engine/nav/NavigationSystem.h"

#include "engine/core/Time.h"
#include "engine/core/WorldService.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

namespace engine {

NavigationSystem::NavigationSystem(World& world) {
    // The hook keeps this object's address, so the system must stay in place for as long as the
    // world can run it.
    world.AddFrameHook(FramePhase::AfterUpdate, [this] { Update(Time::deltaTime()); });
}

NavigationSystem& NavigationSystem::Of(World& world) { return WorldService::Of<NavigationSystem>(world); }

void NavigationSystem::Add(NavMeshAgent& a) {
    // An agent listed twice would be stepped twice a frame.
    if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
}

void NavigationSystem::Remove(NavMeshAgent& a) { std::erase(agents_, &a); }

void NavigationSystem::Update(float dt) {
    // Agents may come and go while others step: walk a copy (reusing last frame's room).
    std::vector<NavMeshAgent*> list = std::move(walk_);
    list.assign(agents_.begin(), agents_.end());
    for (NavMeshAgent* a : list) {
        // The pointer is only compared until it is found in the live list, since a removed agent
        // may already be destroyed. Agents added during the walk first step on the next update.
        if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) continue; // removed meanwhile
        if (a->isActiveAndEnabled()) a->Step(dt);
    }
    list.clear();
    walk_ = std::move(list);
}

} // namespace engine
