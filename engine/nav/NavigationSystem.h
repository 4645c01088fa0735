#pragma once
#include <vector>

namespace engine {

class NavMeshAgent;
class World;

// Moves every enabled agent of a world once a frame after Update, on game time (WorldService).
class NavigationSystem {
public:
    explicit NavigationSystem(World& world);
    static NavigationSystem& Of(World& world);
    void Add(NavMeshAgent& a);
    void Remove(NavMeshAgent& a);
    void Update(float dt);

private:
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshAgent*> walk_; // the copy Update walks, kept for its room
};

} // namespace engine
