#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// A corner after the vertex stage: where it lands on the target and what the pixel stage needs.
struct Corner {
    glm::vec2 screen{0.0f};
    float depth = 0.0f;
    float invW = 0.0f;
    glm::vec3 world{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec4 color{1.0f};
};

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

glm::vec4 Unpack(std::uint32_t rgba) {
    return {float((rgba >> 24) & 0xFFu) / 255.0f, float((rgba >> 16) & 0xFFu) / 255.0f,
            float((rgba >> 8) & 0xFFu) / 255.0f, float(rgba & 0xFFu) / 255.0f};
}

// The sampled picture: colours premultiplied by coverage and a depth per sample.
struct Target {
    int width = 0, height = 0;
    std::vector<glm::vec4> color;
    std::vector<float> depth;
};

// Wrapped diffuse, hemisphere ambient, a soft highlight and a rim of sky light, as the GPU shades lit meshes.
glm::vec3 Shade(const Material& m, const glm::vec3& base, glm::vec3 n, const glm::vec3& world, bool front,
                const glm::vec3& eye, const RenderSettings& s) {
    glm::vec3 color = base;
    if (!m.unlit) {
        n = glm::length(n) > 1e-12f ? glm::normalize(n) : glm::vec3(0, 1, 0);
        if (!front) n = -n;
        const glm::vec3 sun = s.sun.enabled ? Rgb(s.sun.color) * s.sun.intensity : glm::vec3(0.0f);
        const glm::vec3 toLight = -glm::normalize(s.sun.direction);
        const glm::vec3 toEye = glm::normalize(eye - world);
        const float ndl = glm::dot(n, toLight);
        float diffuse = std::clamp((ndl + 0.4f) / 1.4f, 0.0f, 1.0f);
        diffuse = diffuse * diffuse * (3.0f - 2.0f * diffuse);
        const glm::vec3 sky = Rgb(s.ambientSky) * s.ambientIntensity;
        const glm::vec3 ground = Rgb(s.ambientGround) * s.ambientIntensity;
        const glm::vec3 ambient = glm::mix(ground, sky, n.y * 0.5f + 0.5f);
        const glm::vec3 halfway = glm::normalize(toLight + toEye);
        // x^40 and x^3 by multiplying: the same curves as the GPU's, without pow() per sample.
        const float h = std::max(glm::dot(n, halfway), 0.0f);
        const float h5 = h * h * h * h * h, h10 = h5 * h5, h20 = h10 * h10;
        const float specular = ndl >= 0.0f ? h20 * h20 * m.glossiness : 0.0f;
        const float r = 1.0f - std::max(glm::dot(n, toEye), 0.0f);
        const float rim = r * r * r * 0.35f;
        color = base * (ambient + sun * diffuse) + sun * specular + sky * rim * 0.5f;
    }
    color += Rgb(m.emissive) * m.emissive.a;
    return glm::clamp(color, 0.0f, 1.0f);
}

// A triangle after the vertex stage: its corners, its material and which side faces the camera.
struct Triangle {
    std::uint32_t a = 0, b = 0, c = 0;
    const Material* material = nullptr;
    bool front = true;
};

// Walks the samples a triangle covers that pass the depth test, handing each to `covered` with its depth and
// barycentric weights.
template <class Covered>
void Rasterize(const Target& t, const Corner& a, const Corner& b, const Corner& c, Covered&& covered) {
    // Clamped as floats first: a corner far off the target must not overflow the conversion.
    const auto column = [&](float v) { return int(std::clamp(v, -1.0f, float(t.width))); };
    const auto row = [&](float v) { return int(std::clamp(v, -1.0f, float(t.height))); };
    const int x0 = std::max(0, column(std::floor(std::min({a.screen.x, b.screen.x, c.screen.x}))));
    const int x1 = std::min(t.width - 1, column(std::ceil(std::max({a.screen.x, b.screen.x, c.screen.x}))));
    const int y0 = std::max(0, row(std::floor(std::min({a.screen.y, b.screen.y, c.screen.y}))));
    const int y1 = std::min(t.height - 1, row(std::ceil(std::max({a.screen.y, b.screen.y, c.screen.y}))));
    if (x0 > x1 || y0 > y1) return;
    // The barycentric weights are linear in x and y: step them along each row instead of recomputing. In
    // double precision, so that a corner far off the target still gives exact weights inside it.
    const glm::dvec2 pa(a.screen), pb(b.screen), pc(c.screen);
    const double inv = 1.0 / ((pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x));
    const double dw0dx = (pb.y - pc.y) * inv, dw0dy = (pc.x - pb.x) * inv;
    const double dw1dx = (pc.y - pa.y) * inv, dw1dy = (pa.x - pc.x) * inv;
    const glm::dvec2 start(double(x0) + 0.5, double(y0) + 0.5);
    const double w0Start = ((pb.x - start.x) * (pc.y - start.y) - (pb.y - start.y) * (pc.x - start.x)) * inv;
    const double w1Start = ((pc.x - start.x) * (pa.y - start.y) - (pc.y - start.y) * (pa.x - start.x)) * inv;
    for (int y = y0; y <= y1; ++y) {
        double w0d = w0Start + dw0dy * double(y - y0), w1d = w1Start + dw1dy * double(y - y0);
        const std::size_t line = std::size_t(y) * std::size_t(t.width);
        for (int x = x0; x <= x1; ++x, w0d += dw0dx, w1d += dw1dx) {
            const double w2d = 1.0 - w0d - w1d;
            if (w0d < 0.0 || w1d < 0.0 || w2d < 0.0) continue;
            const float w0 = float(w0d), w1 = float(w1d), w2 = float(w2d);
            const float depth = w0 * a.depth + w1 * b.depth + w2 * c.depth;
            const std::size_t i = line + std::size_t(x);
            if (depth < 0.0f || depth > 1.0f || depth >= t.depth[i]) continue;
            covered(i, depth, w0, w1, w2);
        }
    }
}

// The shaded colour of a point inside a triangle, attributes interpolated with perspective correction.
glm::vec4 ShadeAt(const Corner& a, const Corner& b, const Corner& c, float w0, float w1, float w2, const Material& m,
                  bool front, const glm::vec3& eye, const RenderSettings& s) {
    const float q0 = w0 * a.invW, q1 = w1 * b.invW, q2 = w2 * c.invW;
    const float q = std::max(q0 + q1 + q2, 1e-12f);
    const glm::vec3 world = (a.world * q0 + b.world * q1 + c.world * q2) / q;
    const glm::vec3 normal = (a.normal * q0 + b.normal * q1 + c.normal * q2) / q;
    const glm::vec4 base =
        (a.color * q0 + b.color * q1 + c.color * q2) / q * glm::vec4(m.color.r, m.color.g, m.color.b, m.color.a);
    return glm::vec4(Shade(m, glm::vec3(base), normal, world, front, eye, s), base.a);
}

// Runs the vertex stage of an item: its corners are appended to `corners`, its triangles that face the camera
// (or all of them for double-sided and transparent materials) to `triangles`.
void VertexStage(const Target& t, const DrawItem& item, const glm::mat4& viewProj, std::vector<Corner>& corners,
                 std::vector<Triangle>& triangles) {
    if (!item.mesh) return;
    const auto& vertices = item.mesh->Vertices();
    const auto& indices = item.mesh->Indices();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    const glm::mat4 mvp = viewProj * item.model;
    const std::uint32_t base = std::uint32_t(corners.size());
    std::vector<bool> visible(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const MeshVertex& v = vertices[i];
        const glm::vec4 clip = mvp * glm::vec4(v.position, 1.0f);
        Corner c;
        visible[i] = clip.w > 1e-6f;
        if (visible[i]) {
            c.invW = 1.0f / clip.w;
            const glm::vec3 ndc = glm::vec3(clip) * c.invW;
            c.screen = {(ndc.x * 0.5f + 0.5f) * float(t.width), (0.5f - ndc.y * 0.5f) * float(t.height)};
            c.depth = ndc.z * 0.5f + 0.5f;
            c.world = glm::vec3(item.model * glm::vec4(v.position, 1.0f));
            c.normal = normalMatrix * v.normal;
            c.color = Unpack(v.rgba);
        }
        corners.push_back(c);
    }
    const Material& m = item.material;
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
        const std::uint32_t i0 = indices[k], i1 = indices[k + 1], i2 = indices[k + 2];
        if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size()) continue;
        // Pictures frame their subject: a triangle reaching behind the eye is left out rather than clipped.
        if (!visible[i0] || !visible[i1] || !visible[i2]) continue;
        const Corner &a = corners[base + i0], &b = corners[base + i1], &c = corners[base + i2];
        const float area = (b.screen.x - a.screen.x) * (c.screen.y - a.screen.y) -
                           (b.screen.y - a.screen.y) * (c.screen.x - a.screen.x);
        if (!(std::fabs(area) >= 1e-9f)) continue; // degenerate, or not a number
        // The view mirrors z, so outward faces arrive clockwise in clip space: a positive area in these y-down pixels.
        const bool front = area > 0.0f;
        if (!front && !m.doubleSided && !m.transparent) continue;
        triangles.push_back({base + i0, base + i1, base + i2, &m, front});
    }
}

} // namespace

Image SoftwareRasterizer::Draw(std::span<const DrawItem> items, const Camera& camera, const Options& options) {
    const int width = std::max(1, options.width), height = std::max(1, options.height);
    const int ss = std::clamp(options.supersample, 1, 4);
    Target t;
    t.width = width * ss;
    t.height = height * ss;
    const Color& bg = options.background;
    t.color.assign(std::size_t(t.width) * std::size_t(t.height),
                   glm::vec4(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a));
    t.depth.assign(t.color.size(), std::numeric_limits<float>::max());
    const glm::mat4 viewProj = camera.ViewProjection(float(width) / float(height));
    const glm::vec3 eye = camera.Position();
    // Opaque surfaces first: the nearest triangle of each sample is found, then each sample is shaded once.
    std::vector<Corner> corners;
    std::vector<Triangle> opaque, transparent;
    for (const DrawItem& item : items)
        VertexStage(t, item, viewProj, corners, item.material.transparent ? transparent : opaque);
    struct Sample {
        std::uint32_t triangle = 0; // 0: none, else index + 1
        float w0 = 0.0f, w1 = 0.0f;
    };
    std::vector<Sample> samples(t.color.size());
    for (std::uint32_t k = 0; k < opaque.size(); ++k) {
        const Triangle& tri = opaque[k];
        const Corner &a = corners[tri.a], &b = corners[tri.b], &c = corners[tri.c];
        Rasterize(t, a, b, c, [&](std::size_t i, float depth, float w0, float w1, float) {
            t.depth[i] = depth;
            samples[i] = {k + 1, w0, w1};
        });
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].triangle == 0) continue;
        const Triangle& tri = opaque[samples[i].triangle - 1];
        const float w0 = samples[i].w0, w1 = samples[i].w1;
        const glm::vec4 shaded = ShadeAt(corners[tri.a], corners[tri.b], corners[tri.c], w0, w1, 1.0f - w0 - w1,
                                         *tri.material, tri.front, eye, options.lighting);
        t.color[i] = glm::vec4(glm::vec3(shaded), 1.0f);
    }
    // Then the transparent ones, blended in their order over what lies behind them without hiding it.
    for (const Triangle& tri : transparent) {
        const Corner &a = corners[tri.a], &b = corners[tri.b], &c = corners[tri.c];
        Rasterize(t, a, b, c, [&](std::size_t i, float, float w0, float w1, float w2) {
            const glm::vec4 shaded = ShadeAt(a, b, c, w0, w1, w2, *tri.material, tri.front, eye, options.lighting);
            const float alpha = std::clamp(shaded.a, 0.0f, 1.0f);
            t.color[i] = glm::vec4(glm::vec3(shaded) * alpha, alpha) + t.color[i] * (1.0f - alpha);
        });
    }

    Image out(width, height);
    const float n = float(ss * ss);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx)
                    sum += t.color[std::size_t(y * ss + sy) * std::size_t(t.width) + std::size_t(x * ss + sx)];
            sum /= n;
            if (sum.a <= 0.0f) continue;
            const glm::vec3 rgb = glm::vec3(sum) / sum.a; // straight alpha
            out.SetPixel(x, y, Color(rgb.r, rgb.g, rgb.b, sum.a).ToRgba());
        }
    return out;
}

} // namespace engine
