#pragma once
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <vector>

namespace engine {

// A point of a lathe profile: radius and height with the outward normal in the (radius, height) plane.
struct LathePoint {
    float radius, y, normalRadius, normalY;
};

// Builds the procedural shapes every model is made of. All are centred on the origin unless said otherwise,
// face outward (counter-clockwise front faces) and carry `colour` as vertex colour.
class Geometry {
public:
    // A sharp-edged box of the given full size.
    static Mesh Box(const glm::vec3& size, const Color& colour = Color());
    // A box whose edges and corners are rounded with `radius` (clamped to half the smallest side): the toy look.
    static Mesh RoundedBox(const glm::vec3& size, float radius, int cornerSegments = 4, const Color& colour = Color());
    static Mesh Sphere(float radius, int segments = 24, int rings = 16, const Color& colour = Color());
    // A pill along y: total height includes both hemispheres.
    static Mesh Capsule(float radius, float height, int segments = 24, int capRings = 8, const Color& colour = Color());
    // A cylinder along y whose rim edges are rounded by `bevel` (0: sharp).
    static Mesh Cylinder(float radius, float height, int segments = 24, float bevel = 0.0f,
                         const Color& colour = Color());
    // A cone along y with its base at -height/2 and a softly rounded tip.
    static Mesh Cone(float radius, float height, int segments = 24, const Color& colour = Color());
    // A ring in the xz plane.
    static Mesh Torus(float majorRadius, float minorRadius, int majorSegments = 32, int minorSegments = 16,
                      const Color& colour = Color());
    // A flat rectangle in the xz plane facing +y, split into cells (uv 0..1 across).
    static Mesh Plane(float width, float depth, int cellsX = 1, int cellsZ = 1, const Color& colour = Color());
    // A height-field terrain in the xz plane: heights row by row (z outer, x inner), `cellSize` apart, centred.
    // `colourAt` (optional) picks each vertex colour from its height and slope (0 flat .. 1 vertical).
    static Mesh Terrain(const std::vector<float>& heights, int countX, int countZ, float cellSize,
                        const std::function<Color(float height, float slope)>& colourAt = {});
    // Rotates a profile (bottom to top) around the y axis.
    static Mesh Lathe(const std::vector<LathePoint>& profile, int segments, const Color& colour = Color());
};

} // namespace engine
