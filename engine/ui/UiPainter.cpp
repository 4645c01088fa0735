/*
 * Converts shapes in canvas units into triangles with final positions and packed colours, and
 * appends them to a Batch2D. Each draw call maps its geometry through the top of the scale stack
 * and its colour through the top of the tint stack. Plain rectangles, images and raw triangles go
 * straight to the batch. Curved shapes pass through Cached, keyed by mapped geometry and tinted
 * colours, so moving, scaling or retinting one needs another entry. Callers must pair pushes with
 * pops, since an entry left on a stack affects everything drawn after it.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Points around a rounded rectangle, clockwise from the top-left corner's start, `perCorner` + 1 per corner.
void RoundedOutline(const UiRect& r, float radius, int perCorner, std::vector<glm::vec2>& out) {
    out.clear();
    // Held to half the shorter side so that corners cannot overlap: 40 on a 100 x 50 rectangle
    // becomes 25.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const glm::vec2 centres[4] = {{r.x + radius, r.y + radius},
                                  {r.Right() - radius, r.y + radius},
                                  {r.Right() - radius, r.Bottom() - radius},
                                  {r.x + radius, r.Bottom() - radius}};
    for (int c = 0; c < 4; ++c) {
        // With y down, angle pi points left and 3/2 pi points up, so corner 0 runs from the left
        // edge to the top edge. perCorner must be at least 1 because it is a divisor below; 6
        // gives 7 points a corner, 28 in all.
        float a0 = kPi + c * kPi * 0.5f;
        for (int i = 0; i <= perCorner; ++i) {
            float a = a0 + (kPi * 0.5f) * float(i) / float(perCorner);
            out.push_back(centres[c] + glm::vec2(std::cos(a), std::sin(a)) * radius);
        }
    }
}
} // namespace

// Members are initialised in the header's order, so own_ must stay declared before buffers_, and
// buffers_ before the four vector references bound to it. Buffers passed in must outlive the
// painter.
UiPainter::UiPainter(Batch2D& batch, float pixelScale, TextRenderer* text, Buffers* buffers)
    : batch_(batch),
      pixelScale_(pixelScale),
      text_(text),
      buffers_(buffers ? *buffers : own_),
      scales_(buffers_.scales),
      tints_(buffers_.tints),
      verts_(buffers_.verts),
      indices_(buffers_.indices) {
    // Left over from a painter that stopped half-way: start with no scale and no tint.
    scales_.clear();
    tints_.clear();
    // The cache's clock: the first painter over these buffers makes it 1, so a place never used
    // (0) counts as older than a used one.
    ++buffers_.frame;
}

// Looks the inputs up in a table of 256 sets with two places each. A hit compares every input, so
// two shapes with the same hash only compete for a place. Whatever `make` draws must follow from
// the kind, key, colours and texture alone, or a later hit would return stale triangles.
template <class Make> void UiPainter::Cached(Kind kind, const std::array<float, 8>& key,
                                             std::array<std::uint32_t, 2> colours, TextureHandle texture, Make make) {
    constexpr std::size_t kSets = 256;
    std::vector<Shape>& shapes = buffers_.shapes;
    if (shapes.empty()) shapes.resize(2 * kSets);
    // FNV-1a over every input.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    mix(&kind, sizeof kind);
    mix(key.data(), sizeof key);
    mix(colours.data(), sizeof colours);
    mix(&texture, sizeof texture);
    Shape* ways = &shapes[(h % kSets) * 2];
    // Two new shapes of one set fill place 0, then place 1. A third in the same frame finds their
    // ages tied and replaces place 0.
    for (int w = 0; w < 2; ++w) {
        Shape& s = ways[w];
        if (s.kind == static_cast<std::uint8_t>(kind) && s.texture == texture && s.key == key && s.colours == colours) {
            s.usedInFrame = buffers_.frame;
            ++buffers_.shapesReused;
            batch_.AddTriangles(texture, s.verts, s.indices);
            return;
        }
    }
    // The place used longer ago takes the new shape (its vectors keep their room).
    Shape& s = ways[0].usedInFrame <= ways[1].usedInFrame ? ways[0] : ways[1];
    Batch2D& scratch = buffers_.scratch;
    // There is one scratch batch, so `make` must not call Cached itself: that would begin the
    // batch again half-way through a shape.
    scratch.Begin(batch_.CanvasWidth(), batch_.CanvasHeight());
    make(scratch);
    s.kind = static_cast<std::uint8_t>(kind);
    s.key = key;
    s.colours = colours;
    s.texture = texture;
    s.usedInFrame = buffers_.frame;
    // A place too small for the new shape grows to the largest shape of its kind made so far: a shape that
    // changes every frame (a running timer's ring) lands in one place after another, and each then has
    // room for it for good instead of growing a little again and again.
    Buffers::Largest& largest = buffers_.largest[static_cast<std::size_t>(kind)];
    // Raised before the reserves below, so the room they ask for is at least what this shape
    // needs.
    largest.verts = std::max(largest.verts, scratch.Vertices().size());
    largest.indices = std::max(largest.indices, scratch.Indices().size());
    if (s.verts.capacity() < scratch.Vertices().size()) s.verts.reserve(largest.verts);
    if (s.indices.capacity() < scratch.Indices().size()) s.indices.reserve(largest.indices);
    s.verts.assign(scratch.Vertices().begin(), scratch.Vertices().end());
    s.indices.assign(scratch.Indices().begin(), scratch.Indices().end());
    ++buffers_.shapesMade;
    batch_.AddTriangles(texture, s.verts, s.indices);
}

// Only the top frame is read, because PushScale stores the whole chain of scales combined.
glm::vec2 UiPainter::Map(glm::vec2 p) const {
    if (scales_.empty()) return p;
    return p * scales_.back().total + scales_.back().offset;
}

UiRect UiPainter::Map(const UiRect& r) const {
    if (scales_.empty()) return r;
    float s = scales_.back().total;
    glm::vec2 p = Map(r.Min());
    return {p.x, p.y, r.w * s, r.h * s};
}

// The centre stays where the parent map put it. With centre 100 and s 0.9, local is 10, and 100 *
// 0.9 + 10 is 100 again. Under a parent of total 0.5 and offset 20 the new frame is total 0.45,
// offset 25, which sends 100 to 70, just as the parent does.
void UiPainter::PushScale(glm::vec2 centre, float s) {
    ScaleFrame parent = scales_.empty() ? ScaleFrame{{0, 0}, 1.0f} : scales_.back();
    // New map: parent(centre + (p - centre) * s).
    glm::vec2 local = centre * (1.0f - s);
    scales_.push_back({local * parent.total + parent.offset, parent.total * s});
}

void UiPainter::PopScale() {
    if (!scales_.empty()) scales_.pop_back();
}

// Stores the product with the tints below it, so Pack and Triangles multiply by the top entry
// only.
void UiPainter::PushTint(const Color& c) { tints_.push_back(CurrentTint() * c); }

void UiPainter::PopTint() {
    if (!tints_.empty()) tints_.pop_back();
}

// The rectangle is mapped once, here; a scale pushed later does not change this clip.
void UiPainter::PushClip(const UiRect& r) {
    UiRect m = Map(r);
    batch_.PushClip({m.x, m.y, m.w, m.h});
}

void UiPainter::PopClip() { batch_.PopClip(); }

void UiPainter::Rect(const UiRect& r, const Color& c) {
    UiRect m = Map(r);
    batch_.AddRect(m.x, m.y, m.w, m.h, Pack(c));
}

void UiPainter::RoundedRect(const UiRect& r, float radius, const Color& top, const Color& bottom) {
    UiRect m = Map(r);
    if (m.Empty()) return;
    const float rad = radius * CurrentScale();
    // Packed with the tint before the lookup, so a card drawn both tinted and untinted takes two
    // entries.
    const std::uint32_t t = Pack(top), b = Pack(bottom);
    Cached(Kind::RoundedRect, {m.x, m.y, m.w, m.h, rad}, {t, b}, kWhiteTexture,
           [&](Batch2D& out) { out.AddRoundedGradientRect(m.x, m.y, m.w, m.h, rad, t, b); });
}

void UiPainter::Shadow(const UiRect& r, float radius, float blur, const Color& c) {
    UiRect m = Map(r);
    float s = CurrentScale();
    // Blur and corner radius shrink with the rectangle, so a pressed card keeps its shadow in
    // proportion.
    blur *= s;
    radius *= s;
    if (m.Empty()) return;
    const uint32_t solid = Pack(c);
    Cached(Kind::Shadow, {m.x, m.y, m.w, m.h, radius, blur}, {solid, 0u}, kWhiteTexture,
           [&](Batch2D& batch) { MakeShadow(batch, m, radius, blur, solid); });
}

// Builds a solid fan from the centre to the inner outline, then a fading band out to the outer
// one. A 200 x 100 card with radius 16 and blur 20 gets an inner outline of 180 x 80 with radius 6
// and an outer one of 220 x 120 with radius 26.
void UiPainter::MakeShadow(Batch2D& batch, const UiRect& m, float radius, float blur, std::uint32_t solid) {
    // Inner outline shrunk by half the blur, outer grown by half: a ramp centred on the edge.
    UiRect inner = m.Inset(blur * 0.5f, blur * 0.5f, blur * 0.5f, blur * 0.5f);
    // A blur as large as the card would turn the inner rectangle inside out, so it collapses to
    // one unit at the centre.
    if (inner.w < 1 || inner.h < 1) inner = {m.Center().x - 0.5f, m.Center().y - 0.5f, 1, 1};
    float innerRadius = std::max(0.0f, radius - blur * 0.5f);
    static thread_local std::vector<glm::vec2> in, out;
    RoundedOutline(inner, innerRadius, 6, in);
    UiRect outer = m.Inset(-blur * 0.5f, -blur * 0.5f, -blur * 0.5f, -blur * 0.5f);
    RoundedOutline(outer, innerRadius + blur, 6, out);
    // Clears the low byte, the alpha, and keeps the colour, so the band fades without shifting
    // towards black.
    const uint32_t clear = solid & 0xFFFFFF00u;
    verts_.clear();
    indices_.clear();
    glm::vec2 centre = m.Center();
    verts_.push_back({centre.x, centre.y, 0.5f, 0.5f, solid});
    // Both outlines use 6 steps a corner, so in[i] and out[i] are partners; different counts would
    // break the pairing. The 28 pairs and the centre make 57 vertices.
    uint32_t n = uint32_t(in.size());
    for (uint32_t i = 0; i < n; ++i) {
        verts_.push_back({in[i].x, in[i].y, 0.5f, 0.5f, solid});
        verts_.push_back({out[i].x, out[i].y, 0.5f, 0.5f, clear});
    }
    for (uint32_t i = 0; i < n; ++i) {
        // Inner points have odd indices and each outer partner follows its own. The modulo joins
        // the last pair to the first and closes the loop.
        uint32_t a = 1 + 2 * i, b = 1 + 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {0, a, b, a, a + 1, b + 1, a, b + 1, b});
    }
    batch.AddTriangles(kWhiteTexture, verts_, indices_);
}

void UiPainter::Image(const UiRect& r, TextureHandle tex, const Color& tint, float u0, float v0, float u1, float v1) {
    UiRect m = Map(r);
    batch_.AddQuad(tex, m.x, m.y, m.Right(), m.Bottom(), u0, v0, u1, v1, Pack(tint));
}

void UiPainter::RadialFill(const UiRect& r, float fraction, TextureHandle tex, const Color& tint, bool clockwise) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0) return;
    const UiRect m = Map(r);
    const uint32_t rgba = Pack(tint);
    Cached(Kind::RadialFill, {m.x, m.y, m.w, m.h, fraction, clockwise ? 1.0f : 0.0f}, {rgba, 0u}, tex,
           [&](Batch2D& batch) { MakeRadialFill(batch, m, fraction, tex, rgba, clockwise); });
}

void UiPainter::MakeRadialFill(Batch2D& batch, const UiRect& m, float fraction, TextureHandle tex, std::uint32_t rgba,
                               bool clockwise) {
    // A full turn takes 64 steps and a quarter 16, so the angle between border points stays about
    // the same.
    int steps = std::max(2, int(std::ceil(fraction * 64)));
    verts_.clear();
    indices_.clear();
    glm::vec2 c = m.Center();
    verts_.push_back({c.x, c.y, 0.5f, 0.5f, rgba});
    for (int i = 0; i <= steps; ++i) {
        float t = fraction * float(i) / float(steps);
        float a = -kPi * 0.5f + (clockwise ? 1.0f : -1.0f) * t * 2.0f * kPi;
        // Project onto the rectangle's border so a full fill covers the whole texture.
        float dx = std::cos(a), dy = std::sin(a);
        // Stretches the direction until its longer component is 1. At an eighth of a turn
        // clockwise, dx is 0.707 and dy -0.707, so k is 1.414 and (u, v) is (1, 0), the top-right
        // corner.
        float k = 1.0f / std::max(std::abs(dx), std::abs(dy));
        float u = 0.5f + dx * k * 0.5f, v = 0.5f + dy * k * 0.5f;
        verts_.push_back({m.x + u * m.w, m.y + v * m.h, u, v, rgba});
    }
    // Vertex 0 is the centre and the border points are 1 to steps + 1, so the last triangle ends
    // exactly on the last vertex.
    for (int i = 0; i < steps; ++i) indices_.insert(indices_.end(), {0u, uint32_t(i + 1), uint32_t(i + 2)});
    batch.AddTriangles(tex, verts_, indices_);
}

void UiPainter::Circle(glm::vec2 centre, float radius, const Color& c) {
    const glm::vec2 p = Map(centre);
    const float rad = radius * CurrentScale();
    const uint32_t rgba = Pack(c);
    Cached(Kind::Circle, {p.x, p.y, rad}, {rgba, 0u}, kWhiteTexture,
           [&](Batch2D& out) { out.AddCircle(p.x, p.y, rad, rgba); });
}

// The arc starts at the top, angle -pi/2; a fraction of 0.25 ends at angle 0, on the right.
void UiPainter::Ring(glm::vec2 centre, float radius, float thickness, float fraction, const Color& c) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0) return;
    const glm::vec2 p = Map(centre);
    const float s = CurrentScale();
    const uint32_t rgba = Pack(c);
    Cached(Kind::Ring, {p.x, p.y, radius * s, thickness * s, fraction}, {rgba, 0u}, kWhiteTexture, [&](Batch2D& out) {
        out.AddArc(p.x, p.y, radius * s, thickness * s, -kPi * 0.5f, -kPi * 0.5f + fraction * 2.0f * kPi, rgba);
    });
}

// Tints and maps the caller's vertices in place, so the same vector must be refilled before it is
// drawn again, or both would be applied twice.
void UiPainter::Triangles(TextureHandle tex, std::vector<Vertex2D>& verts, const std::vector<std::uint32_t>& indices) {
    if (!tints_.empty()) {
        for (Vertex2D& v : verts) v.rgba = (Color::FromRgba(v.rgba) * tints_.back()).ToRgba();
    }
    if (!scales_.empty()) {
        for (Vertex2D& v : verts) {
            glm::vec2 p = Map(glm::vec2(v.x, v.y));
            v.x = p.x;
            v.y = p.y;
        }
    }
    batch_.AddTriangles(tex, verts, indices);
}

} // namespace engine
