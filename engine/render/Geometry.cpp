/*
 * Builds indexed triangle meshes for simple solids and ground. Sphere, capsule, cylinder and cone
 * only describe a side profile and hand it to Lathe, which turns it round the y axis. The box,
 * torus, plane and terrain lay out their own vertex grids. In these grids a vertex's index is its
 * row times the row width plus its column, and Quad joins neighbouring rows. The corner order
 * passed to Quad decides which side faces out, so it must change together with the direction in
 * which a grid is walked.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Corners go round the quad, and both triangles share the a-c diagonal and keep that turn. Seen
// from the front they run counterclockwise; swapping b and d would turn the face over.
void Quad(std::vector<std::uint32_t>& idx, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    idx.insert(idx.end(), {a, b, c, a, c, d});
}

// Positions along one axis of a rounded box: a tangent-spaced corner run, the flat middle, the other corner run.
std::vector<float> RoundedAxis(float half, float radius, int k) {
    // Tangent spacing gives equal angles once RoundedBox pulls the points onto the corner sphere,
    // up to 45 degrees where the next face takes over. With half 0.5, radius 0.2 and k = 2 the
    // positions are about -0.5, -0.383, -0.3, 0.3, 0.383 and 0.5.
    std::vector<float> out;
    const float inner = half - radius;
    for (int i = k; i >= 1; --i)
        out.push_back(-inner - radius * std::tan(kPi * 0.25f * static_cast<float>(i) / static_cast<float>(k)));
    out.push_back(-inner);
    // When the radius takes up the whole half size, the two inner points coincide; adding one only
    // avoids a strip of zero width.
    if (inner > 1e-6f) out.push_back(inner);
    for (int i = 1; i <= k; ++i)
        out.push_back(inner + radius * std::tan(kPi * 0.25f * static_cast<float>(i) / static_cast<float>(k)));
    return out;
}
} // namespace

// Radius 0 takes the flat path in RoundedBox: two positions per axis, so four vertices per face.
Mesh Geometry::Box(const glm::vec3& size, const Color& colour) { return RoundedBox(size, 0.0f, 1, colour); }

Mesh Geometry::RoundedBox(const glm::vec3& size, float radius, int cornerSegments, const Color& colour) {
    Mesh mesh;
    const glm::vec3 half = glm::abs(size) * 0.5f;
    // A radius above the smallest half size would turn the inner box inside out and break the
    // clamp that finds each corner's centre.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const int k = radius > 0.0f ? std::max(1, cornerSegments) : 0;
    const std::uint32_t rgba = colour.ToRgba();
    std::vector<float> axes[3];
    for (int a = 0; a < 3; ++a) {
        axes[a] = k > 0 ? RoundedAxis(half[a], radius, k) : std::vector<float>{-half[a], half[a]};
        if (axes[a].size() < 2) axes[a] = {-half[a], half[a]};
    }
    auto& verts = mesh.Vertices();
    auto& idx = mesh.Indices();
    // Six faces: the normal axis n, and two in-face axes (u, v) ordered so u x v = +n.
    for (int n = 0; n < 3; ++n) {
        for (int sign = -1; sign <= 1; sign += 2) {
            int u = (n + 1) % 3, v = (n + 2) % 3;
            if (sign < 0) std::swap(u, v);
            const auto& au = axes[u];
            const auto& av = axes[v];
            // Each face gets its own vertices, which keeps a plain box's edges hard and lets the
            // uv start afresh. On a rounded box, neighbouring faces meet at 45 degrees with equal
            // normals, so the join does not show.
            const auto base = static_cast<std::uint32_t>(verts.size());
            for (std::size_t j = 0; j < av.size(); ++j) {
                for (std::size_t i = 0; i < au.size(); ++i) {
                    glm::vec3 p(0.0f);
                    p[n] = static_cast<float>(sign) * half[n];
                    p[u] = au[i];
                    p[v] = av[j];
                    MeshVertex vert;
                    if (radius > 0.0f) {
                        // inner is the nearest point of the box shrunk by the radius. Over the
                        // flat middle, d points straight along n and the vertex stays in place;
                        // near edges and corners d leans outwards, and the vertex is pulled in to
                        // one radius from inner.
                        const glm::vec3 inner = glm::clamp(p, -half + radius, half - radius);
                        const glm::vec3 d = p - inner;
                        const float len = glm::length(d);
                        vert.normal = len > 1e-9f ? d / len : glm::vec3(0.0f);
                        vert.normal[n] = len > 1e-9f ? vert.normal[n] : static_cast<float>(sign);
                        vert.position = inner + vert.normal * radius;
                    } else {
                        vert.position = p;
                        vert.normal = glm::vec3(0.0f);
                        vert.normal[n] = static_cast<float>(sign);
                    }
                    // The tiny term keeps a box with no extent on an axis from dividing zero by
                    // zero. v is flipped, so it falls as the position along axis v rises.
                    vert.uv = glm::vec2((au[i] + half[u]) / (2.0f * half[u] + 1e-9f),
                                        1.0f - (av[j] + half[v]) / (2.0f * half[v] + 1e-9f));
                    vert.rgba = rgba;
                    verts.push_back(vert);
                }
            }
            const auto w = static_cast<std::uint32_t>(au.size());
            // Writing j + 1 < size avoids unsigned wraparound. For a plain box w is 2, so the
            // face's quad is base + 0, 1, 3, 2.
            for (std::uint32_t j = 0; j + 1 < av.size(); ++j)
                for (std::uint32_t i = 0; i + 1 < w; ++i)
                    Quad(idx, base + j * w + i, base + j * w + i + 1, base + (j + 1) * w + i + 1,
                         base + (j + 1) * w + i);
        }
    }
    return mesh;
}

// Turns the profile round the y axis. Points should run from bottom to top for the faces to look
// outwards; the reverse order turns them inwards. Fewer than two points give an empty mesh.
Mesh Geometry::Lathe(const std::vector<LathePoint>& profile, int segments, const Color& colour) {
    Mesh mesh;
    segments = std::max(3, segments);
    const std::uint32_t rgba = colour.ToRgba();
    auto& verts = mesh.Vertices();
    const std::size_t rows = profile.size();
    if (rows < 2) return mesh;
    float total = 0.0f;
    // Distance along the profile drives the texture's v, so unevenly spaced points do not stretch
    // it. A duplicated point adds no length, and both copies get the same v.
    std::vector<float> along(rows, 0.0f);
    for (std::size_t i = 1; i < rows; ++i) {
        total += std::hypot(profile[i].radius - profile[i - 1].radius, profile[i].y - profile[i - 1].y);
        along[i] = total;
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const LathePoint& p = profile[r];
        // The last column repeats the first position with u = 1 instead of 0; without it the final
        // strip would run the whole texture backwards. 32 segments make 33 columns.
        for (int s = 0; s <= segments; ++s) {
            const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * kPi;
            const float c = std::cos(a), sn = std::sin(a);
            MeshVertex v;
            // The minus on z makes the columns advance so that Quad's order faces outwards for a
            // rising profile.
            v.position = glm::vec3(p.radius * c, p.y, -p.radius * sn);
            glm::vec3 n(p.normalRadius * c, p.normalY, -p.normalRadius * sn);
            const float len = glm::length(n);
            v.normal = len > 1e-9f ? n / len : glm::vec3(0, 1, 0);
            v.uv = glm::vec2(static_cast<float>(s) / static_cast<float>(segments),
                             total > 0 ? 1.0f - along[r] / total : 0.0f);
            v.rgba = rgba;
            verts.push_back(v);
        }
    }
    const auto w = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < rows; ++r) {
        // Zero-length rows (duplicated points for hard edges) make no triangles.
        if (profile[r].radius == profile[r + 1].radius && profile[r].y == profile[r + 1].y) continue;
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
            Quad(mesh.Indices(), r * w + s, r * w + s + 1, (r + 1) * w + s + 1, (r + 1) * w + s);
    }
    return mesh;
}

Mesh Geometry::Sphere(float radius, int segments, int rings, const Color& colour) {
    rings = std::max(2, rings);
    std::vector<LathePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    // In floats, the cosine of a quarter turn is not exactly zero, so the poles are set onto the
    // axis to close the surface.
    profile.front().radius = 0.0f;
    profile.back().radius = 0.0f;
    return Lathe(profile, segments, colour);
}

// height includes both caps: radius 0.5 and height 2 leave half = 0.5, with the top at y = 1. A
// height under twice the radius still gives a full sphere, taller than asked.
Mesh Geometry::Capsule(float radius, float height, int segments, int capRings, const Color& colour) {
    capRings = std::max(2, capRings);
    const float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<LathePoint> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float a = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({radius * std::cos(a), -half + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    // This arc starts with the same ring that ended the lower one, raised by the straight length;
    // the strip between those two rows is the capsule's side.
    for (int i = 0; i <= capRings; ++i) {
        const float a = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    profile.front().radius = 0.0f;
    profile.back().radius = 0.0f;
    return Lathe(profile, segments, colour);
}

Mesh Geometry::Cylinder(float radius, float height, int segments, float bevel, const Color& colour) {
    const float h = height * 0.5f;
    bevel = std::clamp(bevel, 0.0f, std::min(radius, h));
    std::vector<LathePoint> profile;
    profile.push_back({0.0f, -h, 0.0f, -1.0f});
    // Each rim point appears twice, once with the cap's normal and once with the side's, so the
    // edge stays sharp. Lathe skips the empty strip between the copies.
    if (bevel <= 0.0f) {
        profile.push_back({radius, -h, 0.0f, -1.0f});
        profile.push_back({radius, -h, 1.0f, 0.0f});
        profile.push_back({radius, h, 1.0f, 0.0f});
        profile.push_back({radius, h, 0.0f, 1.0f});
    } else {
        const int k = 5;
        // A quarter circle centred one bevel in from the rim: with radius 1, h = 1 and bevel 0.2
        // it runs from (0.8, -1) to (1, -0.8), its normal turning from down to sideways.
        for (int i = 0; i <= k; ++i) {
            const float a = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(i) / k;
            profile.push_back(
                {radius - bevel + bevel * std::cos(a), -h + bevel + bevel * std::sin(a), std::cos(a), std::sin(a)});
        }
        for (int i = 0; i <= k; ++i) {
            const float a = kPi * 0.5f * static_cast<float>(i) / k;
            profile.push_back(
                {radius - bevel + bevel * std::cos(a), h - bevel + bevel * std::sin(a), std::cos(a), std::sin(a)});
        }
    }
    profile.push_back({0.0f, h, 0.0f, 1.0f});
    return Lathe(profile, segments, colour);
}

Mesh Geometry::Cone(float radius, float height, int segments, const Color& colour) {
    const float h = height * 0.5f;
    const float slant = std::hypot(radius, height);
    // The side's normal is its slope turned by a right angle: radius 3 and height 4 give slant 5
    // and normal (0.8, 0.6).
    const float nr = height / slant, ny = radius / slant;
    // A rounded tip reads as a toy, not a spike.
    const float f = 0.08f;
    // The base rim is doubled for a hard edge. The straight side stops 8% of the height below the
    // top, and the cap ends 1.6% below it, so the mesh is slightly shorter than height.
    std::vector<LathePoint> profile{
        {0.0f, -h, 0.0f, -1.0f},
        {radius, -h, 0.0f, -1.0f},
        {radius, -h, nr, ny},
        {radius * f, h - height * f, nr, ny + 0.3f},
        {radius * f * 0.4f, h - height * f * 0.35f, nr * 0.4f, 1.0f},
        {0.0f, h - height * f * 0.2f, 0.0f, 1.0f},
    };
    return Lathe(profile, segments, colour);
}

Mesh Geometry::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments, const Color& colour) {
    Mesh mesh;
    majorSegments = std::max(3, majorSegments);
    minorSegments = std::max(3, minorSegments);
    const std::uint32_t rgba = colour.ToRgba();
    for (int i = 0; i <= majorSegments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(majorSegments) * 2.0f * kPi;
        const glm::vec3 dir(std::cos(u), 0.0f, -std::sin(u));
        for (int j = 0; j <= minorSegments; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(minorSegments) * 2.0f * kPi;
            // n points from the tube's surface to its centre line, hence the minus signs below.
            // With radii 1 and 0.25, v = 0 lies on the outer rim at 1.25 and half a turn on lies
            // at 0.75.
            const glm::vec3 n = dir * -std::cos(v) + glm::vec3(0, 1, 0) * -std::sin(v);
            MeshVertex vert;
            vert.normal = -n;
            vert.position = dir * majorRadius - n * minorRadius;
            vert.uv = glm::vec2(static_cast<float>(i) / static_cast<float>(majorSegments),
                                static_cast<float>(j) / static_cast<float>(minorSegments));
            vert.rgba = rgba;
            mesh.Vertices().push_back(vert);
        }
    }
    const auto w = static_cast<std::uint32_t>(minorSegments + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(majorSegments); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(minorSegments); ++j)
            Quad(mesh.Indices(), i * w + j, (i + 1) * w + j, (i + 1) * w + j + 1, i * w + j + 1);
    return mesh;
}

// Counts are cells, not vertices: one by one makes four vertices. Taking the z neighbour before
// the x neighbour in Quad makes the face look up.
Mesh Geometry::Plane(float width, float depth, int cellsX, int cellsZ, const Color& colour) {
    Mesh mesh;
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    const std::uint32_t rgba = colour.ToRgba();
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(cellsX),
                        fz = static_cast<float>(z) / static_cast<float>(cellsZ);
            mesh.Vertices().push_back({glm::vec3((fx - 0.5f) * width, 0.0f, (fz - 0.5f) * depth), glm::vec3(0, 1, 0),
                                       glm::vec2(fx, fz), rgba});
        }
    const auto w = static_cast<std::uint32_t>(cellsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cellsZ); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cellsX); ++x)
            Quad(mesh.Indices(), z * w + x, (z + 1) * w + x, (z + 1) * w + x + 1, z * w + x + 1);
    return mesh;
}

// heights is read row by row with x running fastest. Too few values or fewer than two points a
// side give an empty mesh; extra values are ignored.
Mesh Geometry::Terrain(const std::vector<float>& heights, int countX, int countZ, float cellSize,
                       const std::function<Color(float, float)>& colourAt) {
    Mesh mesh;
    if (countX < 2 || countZ < 2 ||
        heights.size() < static_cast<std::size_t>(countX) * static_cast<std::size_t>(countZ))
        return mesh;
    // Clamping repeats the border height for neighbours outside the grid. A border difference thus
    // spans one cell but is still weighed against two, so normals there come out flatter.
    auto h = [&](int x, int z) {
        x = std::clamp(x, 0, countX - 1);
        z = std::clamp(z, 0, countZ - 1);
        return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(countX) + static_cast<std::size_t>(x)];
    };
    // Centres the grid on the origin: three points with cell size 2 run from -2 to 2.
    const float ox = -0.5f * cellSize * static_cast<float>(countX - 1);
    const float oz = -0.5f * cellSize * static_cast<float>(countZ - 1);
    for (int z = 0; z < countZ; ++z)
        for (int x = 0; x < countX; ++x) {
            // Central differences give smooth rolling hills.
            const glm::vec3 n =
                glm::normalize(glm::vec3(h(x - 1, z) - h(x + 1, z), 2.0f * cellSize, h(x, z - 1) - h(x, z + 1)));
            const float height = h(x, z);
            MeshVertex v;
            v.position =
                glm::vec3(ox + cellSize * static_cast<float>(x), height, oz + cellSize * static_cast<float>(z));
            v.normal = n;
            v.uv = glm::vec2(static_cast<float>(x) / static_cast<float>(countX - 1),
                             static_cast<float>(z) / static_cast<float>(countZ - 1));
            // The callback gets the height and a steepness that is 0 on level ground and about
            // 0.29 on a 45 degree slope; without a callback the vertex is white.
            v.rgba = colourAt ? colourAt(height, 1.0f - n.y).ToRgba() : 0xFFFFFFFFu;
            mesh.Vertices().push_back(v);
        }
    const auto w = static_cast<std::uint32_t>(countX);
    for (std::uint32_t z = 0; z + 1 < static_cast<std::uint32_t>(countZ); ++z)
        for (std::uint32_t x = 0; x + 1 < w; ++x)
            Quad(mesh.Indices(), z * w + x, (z + 1) * w + x, (z + 1) * w + x + 1, z * w + x + 1);
    return mesh;
}

} // namespace engine
