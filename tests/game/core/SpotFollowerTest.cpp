/*
 * Checks where a widget is put when it follows a spot on screen: on the spot while that lies in
 * the free area, otherwise at the nearest edge of it, with a flag telling which.
 */
#include "game/core/SpotFollower.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(SpotFollower, FloatsOverTheSpotAndWaitsAtTheNearestEdge) {
    const glm::vec2 size{1080, 2340}, topLeft{170, 500}, bottomRight{170, 640};
    struct Case {
        const char* name;
        std::optional<glm::vec2> screen;
        glm::vec2 expected;
        bool inView;
    };
    // The margins are insets, so the free area runs from 170 to 1080 - 170 = 910 across and from
    // 500 to 2340 - 640 = 1700 down. The point (3000, 900) is therefore held at (910, 900). A spot
    // without a screen position goes to the bottom centre.
    const Case cases[] = {
        {"in the free middle", glm::vec2(400, 1200), {400, 1200}, true},
        {"under the top bars", glm::vec2(600, 100), {600, 500}, false},
        {"behind the bottom panel", glm::vec2(540, 2200), {540, 1700}, false},
        {"far off to the right", glm::vec2(3000, 900), {910, 900}, false},
        {"off a corner", glm::vec2(-500, -500), {170, 500}, false},
        {"behind the camera", std::nullopt, {540, 1700}, false},
    };
    for (const Case& c : cases) {
        // Starts with the wrong answer, so a call that never writes the flag fails.
        bool inView = !c.inView;
        EXPECT_EQ(SpotFollower::Place(c.screen, size, topLeft, bottomRight, &inView), c.expected) << c.name;
        EXPECT_EQ(inView, c.inView) << c.name;
    }
    // A canvas smaller than the margins keeps the widget at the top-left of the free part.
    EXPECT_EQ(SpotFollower::Place(glm::vec2(50, 50), {200, 300}, topLeft, bottomRight), glm::vec2(170, 500));
}
