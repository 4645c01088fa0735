#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPathfinder.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <queue>
#include <random>

using namespace engine;

namespace {

// A 40 x 40 unit field of 1-unit cells with a wall across the middle (x = 20) open only near z = 38.
NavGrid WalledField() {
    NavGrid g({0.0f, 0.0f}, 1.0f, 40, 40);
    g.BlockBox({20.0f, 0.0f, 17.0f}, {1.0f, 17.0f}, 0.0f, 0.0f);
    g.Finish();
    return g;
}

bool PathStaysWalkable(const NavGrid& g, const NavPath& p) {
    for (size_t i = 1; i < p.corners.size(); ++i) {
        if (!g.LineWalkable(p.corners[i - 1], p.corners[i])) return false;
    }
    return true;
}

} // namespace

TEST(NavPathfinder, GoesAroundAnObstacle) {
    NavGrid g = WalledField();
    NavPathfinder pf(g);
    const NavPath p = pf.FindPath({5, 0, 5}, {35, 0, 5});
    ASSERT_EQ(p.status, NavPathStatus::Complete);
    EXPECT_EQ(p.corners.front(), glm::vec3(5, 0, 5));
    EXPECT_EQ(p.corners.back(), glm::vec3(35, 0, 5));
    EXPECT_TRUE(PathStaysWalkable(g, p));
    EXPECT_GT(p.Length(), 60.0f); // up to the gap and back down
    EXPECT_LT(p.Length(), 75.0f); // but with straight legs, not a staircase
    EXPECT_LE(p.corners.size(), 6u);
    const NavPath direct = pf.FindPath({5, 0, 5}, {15, 0, 25});
    EXPECT_EQ(direct.corners.size(), 2u);
}

TEST(NavPathfinder, UnreachableTargetsGivePartialPathsToTheNearestReachablePoint) {
    NavGrid g({0.0f, 0.0f}, 1.0f, 40, 40);
    // A closed pen around (30, 30).
    g.BlockBox({30, 0, 25}, {6, 1}, 0, 0);
    g.BlockBox({30, 0, 35}, {6, 1}, 0, 0);
    g.BlockBox({25, 0, 30}, {1, 6}, 0, 0);
    g.BlockBox({35, 0, 30}, {1, 6}, 0, 0);
    g.BlockCircle({5, 0, 35}, 2.0f, 0.0f);
    g.Finish();
    NavPathfinder pf(g);
    struct Case {
        glm::vec3 target;
        NavPathStatus status;
        float maxGap;
    };
    const Case cases[] = {
        {{30, 0, 30}, NavPathStatus::Partial, 7.0f}, // inside the pen
        {{5, 0, 35}, NavPathStatus::Partial, 3.5f}, // inside a rock
        {{80, 0, 10}, NavPathStatus::Partial, 41.0f}, // off the map
        {{10, 0, 10}, NavPathStatus::Complete, 0.0f},
    };
    for (const Case& c : cases) {
        const NavPath p = pf.FindPath({2, 0, 2}, c.target);
        EXPECT_EQ(p.status, c.status) << c.target.x << "," << c.target.z;
        ASSERT_FALSE(p.corners.empty());
        EXPECT_LE(glm::distance(p.corners.back(), c.target), c.maxGap);
        EXPECT_TRUE(PathStaysWalkable(g, p));
    }
    // One path planned into again and again (as a walker does, to keep its memory) always equals a fresh
    // plan, even after a longer one or a start from which nothing can be planned.
    NavPath reused;
    const glm::vec3 nowhere{-50, 0, -50};
    for (const glm::vec3& from : {glm::vec3{2, 0, 2}, nowhere, glm::vec3{20, 0, 5}}) {
        for (const Case& c : cases) {
            pf.FindPath(from, c.target, reused);
            const NavPath fresh = pf.FindPath(from, c.target);
            EXPECT_EQ(reused.status, fresh.status) << c.target.x << "," << c.target.z;
            EXPECT_EQ(reused.corners, fresh.corners) << c.target.x << "," << c.target.z;
        }
    }
}

TEST(NavAgent, WalksAroundTheWallBrakesAtTheStoppingDistanceAndTurns) {
    NavGrid g = WalledField();
    NavPathfinder pf(g);
    NavAgent agent(&pf);
    agent.Warp({5, 0, 5});
    agent.speed = 6.0f;
    agent.acceleration = 20.0f;
    agent.stoppingDistance = 0.5f;
    ASSERT_TRUE(agent.SetDestination({35, 0, 5}));
    const float start = agent.RemainingDistance();
    EXPECT_GT(start, 60.0f);
    float t = 0.0f;
    for (; t < 30.0f && agent.RemainingDistance() > 0.5f + 1e-3f; t += 1.0f / 60.0f) {
        agent.Update(1.0f / 60.0f);
        ASSERT_TRUE(g.Walkable(g.CellAt(agent.Position().x, agent.Position().z)));
    }
    EXPECT_NEAR(t, start / 6.0f, 1.5f);
    EXPECT_NEAR(agent.RemainingDistance(), 0.5f, 0.05f);
    for (int i = 0; i < 60; ++i) agent.Update(1.0f / 60.0f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 0.0f, 1e-3f);
    EXPECT_GT(agent.Forward().z, -1.01f);
    EXPECT_LT(agent.Forward().z, 0.0f); // last leg heads down towards z = 5
}

TEST(NavAgent, StopWarpAndPausedTime) {
    NavGrid g = WalledField();
    NavPathfinder pf(g);
    NavAgent agent(&pf);
    agent.Warp({5, 0, 5});
    ASSERT_TRUE(agent.SetDestination({5, 0, 30}));
    agent.Update(0.0f); // a paused game does not move agents
    EXPECT_EQ(agent.Position(), glm::vec3(5, 0, 5));
    agent.Update(0.5f);
    EXPECT_GT(agent.Position().z, 5.0f);
    agent.Stop();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    agent.Warp({20, 0, 10}); // inside the wall: put on the nearest open ground
    EXPECT_TRUE(g.Walkable(g.CellAt(agent.Position().x, agent.Position().z)));
    EXPECT_LT(glm::distance(agent.Position(), glm::vec3(20, 0, 10)), 2.0f);
}

TEST(NavGrid, TerrainHeightsAndSteepSlopes) {
    NavGrid g({0.0f, 0.0f}, 1.0f, 20, 20);
    // A cliff at x = 10: 5 units up within one cell.
    g.SetTerrain([](float x, float) { return x < 10.0f ? 0.0f : 5.0f; }, 45.0f);
    g.Finish();
    NavPathfinder pf(g);
    EXPECT_EQ(pf.FindPath({2, 0, 2}, {15, 5, 2}).status, NavPathStatus::Partial);
    const NavPath flat = pf.FindPath({12, 5, 2}, {18, 5, 18});
    ASSERT_EQ(flat.status, NavPathStatus::Complete);
    EXPECT_FLOAT_EQ(flat.corners.back().y, 5.0f);
}

namespace {

// Plain Dijkstra over the eight-way grid (no squeezing between blocked cells): the reference cost.
float GridCost(const NavGrid& g, NavGrid::Cell from, NavGrid::Cell to) {
    std::vector<float> dist(static_cast<size_t>(g.Width() * g.Depth()), 1e30f);
    using Item = std::pair<float, size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[g.Index(from)] = 0.0f;
    open.push({0.0f, g.Index(from)});
    while (!open.empty()) {
        auto [d, i] = open.top();
        open.pop();
        if (d > dist[i]) continue;
        const NavGrid::Cell c = g.CellOf(i);
        if (c == to) return d;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const NavGrid::Cell n{c.x + dx, c.z + dz};
                if ((!dx && !dz) || !g.Walkable(n)) continue;
                if (dx && dz && (!g.Walkable({c.x + dx, c.z}) || !g.Walkable({c.x, c.z + dz}))) continue;
                const float nd = d + ((dx && dz) ? 1.41421356f : 1.0f);
                if (nd < dist[g.Index(n)]) {
                    dist[g.Index(n)] = nd;
                    open.push({nd, g.Index(n)});
                }
            }
        }
    }
    return -1.0f;
}

} // namespace

TEST(NavPathfinder, MatchesAPlainSearchOnRandomClutter) {
    std::mt19937 rng(11);
    for (int trial = 0; trial < 40; ++trial) {
        NavGrid g({0.0f, 0.0f}, 1.0f, 32, 24);
        std::bernoulli_distribution blocked(0.28);
        for (int z = 0; z < g.Depth(); ++z) {
            for (int x = 0; x < g.Width(); ++x) g.SetWalkable({x, z}, !blocked(rng));
        }
        std::uniform_int_distribution<int> px(0, g.Width() - 1), pz(0, g.Depth() - 1);
        const NavGrid::Cell a{px(rng), pz(rng)}, b{px(rng), pz(rng)};
        g.SetWalkable(a, true);
        g.SetWalkable(b, true);
        g.Finish();
        NavPathfinder pf(g);
        const glm::vec3 from = g.CellCenter(a), to = g.CellCenter(b);
        const NavPath p = pf.FindPath(from, to);
        const float reference = GridCost(g, a, b);
        ASSERT_FALSE(p.corners.empty()) << trial;
        EXPECT_TRUE(PathStaysWalkable(g, p)) << trial;
        if (reference < 0.0f) {
            EXPECT_EQ(p.status, NavPathStatus::Partial) << trial;
            continue;
        }
        ASSERT_EQ(p.status, NavPathStatus::Complete) << trial;
        EXPECT_EQ(p.corners.back(), to);
        // Straightened corners can only shorten the best grid walk, never beat a straight line.
        EXPECT_LE(p.Length(), reference + 1e-3f) << trial;
        EXPECT_GE(p.Length(), glm::distance(from, to) - 1e-3f) << trial;
    }
}

namespace {

// Everything a planner reads of a finished grid, to compare two grids cell by cell.
std::vector<float> Finished(const engine::NavGrid& g) {
    std::vector<float> out;
    for (int z = 0; z < g.Depth(); ++z)
        for (int x = 0; x < g.Width(); ++x) {
            const size_t i = g.Index({x, z});
            out.push_back(float(g.Region({x, z})));
            for (int d = 0; d < 8; ++d) out.push_back(float(g.JumpDistance(i, d)));
            for (int k = 0; k < engine::NavGrid::kLandmarks; ++k) out.push_back(g.LandmarkDistance(k, i));
        }
    return out;
}

engine::NavGrid Walled(int gapAt) {
    engine::NavGrid g({0, 0}, 1.0f, 24, 16);
    for (int z = 0; z < 16; ++z)
        if (z != gapAt) g.SetWalkable({12, z}, false);
    g.Finish();
    return g;
}

} // namespace

TEST(NavGridFinish, ALayoutSeenBeforeAnswersAsIfWorkedOutAgain) {
    // Different walls, each finished twice (the second time from memory), interleaved so that a stale
    // answer for the other layout would show.
    const auto a1 = Finished(Walled(3));
    const auto b1 = Finished(Walled(-1)); // no gap: two regions
    const auto a2 = Finished(Walled(3));
    const auto b2 = Finished(Walled(-1));
    EXPECT_EQ(a1, a2);
    EXPECT_EQ(b1, b2);
    EXPECT_NE(a1, b1);
    const engine::NavGrid closed = Walled(-1);
    EXPECT_NE(closed.Region({0, 0}), closed.Region({23, 0}));
    const engine::NavGrid open = Walled(3);
    EXPECT_EQ(open.Region({0, 0}), open.Region({23, 0}));
}
