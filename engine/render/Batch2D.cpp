/*
 * Gathers 2D shapes into one vertex list and one index list, cut into commands that each have a
 * texture and a clip. Shapes go through Reserve, which opens a new command whenever the texture or
 * clip changes, so commands follow the order of the drawing calls. Begin comes first, then clips
 * and shapes, then UseAtlas, which moves pictures on to shared pages, and last MergeCommands,
 * which joins commands where this cannot change what covers what. The last two need
 * `firstVertex_`, the start of each command's vertices, which merging uses up.
 */
#include "engine/render/Batch2D.h"

#include "engine/render/Color.h"
#include "engine/render/PictureAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Also forgets the picture set by DrawWhiteFrom, so that has to be named again after each Begin.
void Batch2D::Begin(float canvasWidth, float canvasHeight) {
    canvasWidth_ = canvasWidth;
    canvasHeight_ = canvasHeight;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    firstVertex_.clear();
    clips_.clear();
    whiteFrom_ = kWhiteTexture;
}

// Nothing changes until MergeCommands, which gives every corner of the white shapes this one
// texture point.
void Batch2D::DrawWhiteFrom(TextureHandle picture, float u, float v) {
    whiteFrom_ = picture;
    whiteU_ = u;
    whiteV_ = v;
}

// Returns the index the next vertex will get. The caller must then append its vertices and indices
// and add the number of indices to the last command, whose count starts at 0 when it is new.
std::uint32_t Batch2D::Reserve(TextureHandle texture) {
    const bool clipped = !clips_.empty();
    const ClipRect clip = clipped ? clips_.back() : ClipRect{};
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().clipped != clipped ||
        (clipped && !(commands_.back().clip == clip))) {
        commands_.push_back(Batch2DCommand{texture, static_cast<std::uint32_t>(indices_.size()), 0, clipped, clip});
        firstVertex_.push_back(static_cast<std::uint32_t>(vertices_.size()));
    }
    return static_cast<std::uint32_t>(vertices_.size());
}

void Batch2D::AddTriangles(TextureHandle texture, std::span<const Vertex2D> vertices,
                           std::span<const std::uint32_t> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    // Leftover indices that make no whole triangle are ignored: of 8, the first 6 are used.
    const std::size_t usable = indices.size() - indices.size() % 3;
    const std::uint32_t base = Reserve(texture);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    std::size_t added = 0;
    for (std::size_t i = 0; i < usable; i += 3) {
        // Triangles that refer outside the given vertices are dropped rather than drawn from garbage.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        // Indices come in relative to the caller's own vertices; with `base` 40, index 2 becomes
        // 42.
        for (int k = 0; k < 3; ++k) indices_.push_back(base + indices[i + static_cast<std::size_t>(k)]);
        added += 3;
    }
    commands_.back().indexCount += static_cast<std::uint32_t>(added);
    // With every triangle dropped, a newly opened command would draw nothing, so it goes, together
    // with its entry in `firstVertex_` to keep the two lists in step. The vertices stay, with no
    // index referring to them.
    if (commands_.back().indexCount == 0) {
        commands_.pop_back();
        firstVertex_.pop_back();
    }
}

void Batch2D::AddQuad(TextureHandle texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                      float v1, std::uint32_t rgba) {
    const Vertex2D v[4] = {
        {x0, y0, u0, v0, rgba}, {x1, y0, u1, v0, rgba}, {x1, y1, u1, v1, rgba}, {x0, y1, u0, v1, rgba}};
    // Two triangles that share the diagonal from the top left to the bottom right corner.
    static constexpr std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, v, idx);
}

void Batch2D::AddRect(float x, float y, float w, float h, std::uint32_t rgba) {
    // All corners use the middle of the white texture, so the colour alone decides what is seen.
    AddQuad(kWhiteTexture, x, y, x + w, y + h, 0.5f, 0.5f, 0.5f, 0.5f, rgba);
}

void Batch2D::AddGradientRect(float x, float y, float w, float h, std::uint32_t top, std::uint32_t bottom) {
    const Vertex2D v[4] = {{x, y, 0.5f, 0.5f, top},
                           {x + w, y, 0.5f, 0.5f, top},
                           {x + w, y + h, 0.5f, 0.5f, bottom},
                           {x, y + h, 0.5f, 0.5f, bottom}};
    static constexpr std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(kWhiteTexture, v, idx);
}

namespace {
// Corner segments scale with radius so small corners stay cheap and big ones stay round.
int CornerSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.6f), 3, 16); }

std::uint32_t LerpRgba(std::uint32_t a, std::uint32_t b, float t) {
    return Color::Lerp(Color::FromRgba(a), Color::FromRgba(b), std::clamp(t, 0.0f, 1.0f)).ToRgba();
}
} // namespace

// Fills an outline given as x, y pairs, one colour per corner. It must be convex, because the
// inside is a fan from the first corner. Corner i gets two vertices: `base + 2i` on the inner ring
// and `base + 2i + 1` on the outer one.
void Batch2D::AddConvexSoft(std::span<const float> xy, std::span<const std::uint32_t> colours) {
    const std::size_t n = colours.size();
    if (n < 3) return;
    // Centroid for outward normals.
    float cx = 0, cy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cx += xy[2 * i];
        cy += xy[2 * i + 1];
    }
    cx /= static_cast<float>(n);
    cy /= static_cast<float>(n);
    const std::uint32_t base = Reserve(kWhiteTexture);
    // Inner ring inset by half a pixel, outer ring pushed out by half a pixel with alpha 0: a cheap antialiased edge.
    for (std::size_t i = 0; i < n; ++i) {
        const float px = xy[2 * i], py = xy[2 * i + 1];
        // Adding n before taking 1 keeps the unsigned index from wrapping round at corner 0.
        const std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
        // The line between the two neighbours, turned by a right angle, serves as the corner's
        // normal.
        float nx = xy[2 * next + 1] - xy[2 * prev + 1];
        float ny = -(xy[2 * next] - xy[2 * prev]);
        const float len = std::sqrt(nx * nx + ny * ny);
        // Neighbours on the same spot give no direction; dividing by their distance would spoil
        // the vertex.
        if (len > 1e-6f) {
            nx /= len;
            ny /= len;
        }
        // Normals are turned away from the centroid, so the outline may run either way round.
        if (nx * (px - cx) + ny * (py - cy) < 0) {
            nx = -nx;
            ny = -ny;
        }
        vertices_.push_back({px - nx * 0.5f, py - ny * 0.5f, 0.5f, 0.5f, colours[i]});
        // Alpha is the lowest byte. Keeping the other three lets the edge fade out in its own
        // colour instead of towards black.
        vertices_.push_back({px + nx * 0.5f, py + ny * 0.5f, 0.5f, 0.5f, colours[i] & 0xFFFFFF00u});
    }
    std::size_t added = 0;
    // The fan takes n - 2 triangles from the inner ring: for four corners (0, 2, 4) and (0, 4, 6),
    // counted from `base`.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        indices_.insert(indices_.end(), {base, base + static_cast<std::uint32_t>(2 * i),
                                         base + static_cast<std::uint32_t>(2 * (i + 1))});
        added += 3;
    }
    // The soft edge is two triangles per side, and the modulo joins the last corner to the first.
    // Four corners come to 6 + 24 = 30 indices.
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(2 * i),
                            b = base + static_cast<std::uint32_t>(2 * ((i + 1) % n));
        indices_.insert(indices_.end(), {a, a + 1, b + 1, a, b + 1, b});
        added += 6;
    }
    commands_.back().indexCount += static_cast<std::uint32_t>(added);
}

void Batch2D::AddRoundedGradientRect(float x, float y, float w, float h, float radius, std::uint32_t top,
                                     std::uint32_t bottom) {
    if (w <= 0 || h <= 0) return;
    // A radius above half the shorter side would make the arcs cross: 100 x 20 with radius 50 is
    // drawn with radius 10, as a pill.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    scratchXY_.clear();
    scratchColours_.clear();
    // Up to half a pixel of radius, each corner is a single point.
    const int seg = radius > 0.5f ? CornerSegments(radius) : 0;
    const float pi = std::numbers::pi_v<float>;
    const float centres[4][2] = {{x + w - radius, y + radius},
                                 {x + w - radius, y + h - radius},
                                 {x + radius, y + h - radius},
                                 {x + radius, y + radius}};
    // The arcs run top right, bottom right, bottom left, top left, a quarter turn each from
    // straight up, so the points form one continuous outline.
    for (int c = 0; c < 4; ++c) {
        const float start = -pi * 0.5f + static_cast<float>(c) * pi * 0.5f;
        for (int s = 0; s <= seg; ++s) {
            const float a = start + (seg == 0 ? 0.0f : static_cast<float>(s) / static_cast<float>(seg) * pi * 0.5f);
            const float px = centres[c][0] + std::cos(a) * radius;
            const float py = centres[c][1] + std::sin(a) * radius;
            // A pill (radius at half the side) puts two arc ends on the same spot; a repeated point makes a
            // sliver triangle that llvmpipe and some phone GPUs fill twice, a dark notch on a translucent track.
            if (!scratchColours_.empty() && std::abs(px - scratchXY_[scratchXY_.size() - 2]) < 1e-3f &&
                std::abs(py - scratchXY_.back()) < 1e-3f)
                continue;
            // In an upright pill the very last point meets the very first, which the check against
            // the previous point does not see.
            if (c == 3 && s == seg && std::abs(px - scratchXY_[0]) < 1e-3f && std::abs(py - scratchXY_[1]) < 1e-3f)
                continue;
            scratchXY_.push_back(px);
            scratchXY_.push_back(py);
            // The colour follows the point's height: `top` at y, `bottom` at y + h. A plain colour
            // skips the blend and stays exact.
            scratchColours_.push_back(top == bottom ? top : LerpRgba(top, bottom, (py - y) / h));
        }
    }
    AddConvexSoft(scratchXY_, scratchColours_);
}

void Batch2D::AddRoundedRect(float x, float y, float w, float h, float radius, std::uint32_t rgba) {
    AddRoundedGradientRect(x, y, w, h, radius, rgba, rgba);
}

void Batch2D::AddCircle(float cx, float cy, float radius, std::uint32_t rgba) {
    if (radius <= 0) return;
    // More corners for bigger circles: radius 5 gets the least, 12, radius 50 gets 60, and from
    // radius 80 on it stays at 96.
    const int n = std::clamp(static_cast<int>(radius * 1.2f), 12, 96);
    scratchXY_.clear();
    scratchColours_.assign(static_cast<std::size_t>(n), rgba);
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n) * 2.0f * std::numbers::pi_v<float>;
        scratchXY_.push_back(cx + std::cos(a) * radius);
        scratchXY_.push_back(cy + std::sin(a) * radius);
    }
    AddConvexSoft(scratchXY_, scratchColours_);
}

// Angles are in radians and must rise from `a0` to `a1`; otherwise nothing is drawn. The thickness
// lies half inside and half outside `radius`. Just the inner and outer edges are softened; the two
// ends are cut straight.
void Batch2D::AddArc(float cx, float cy, float radius, float thickness, float a0, float a1, std::uint32_t rgba) {
    if (radius <= 0 || thickness <= 0 || a1 <= a0) return;
    const float span = a1 - a0;
    // Steps follow the length of the arc: radius 40 over half a turn gives 37.
    const int n = std::clamp(static_cast<int>(radius * span * 0.3f), 4, 128);
    const float r0 = std::max(0.0f, radius - thickness * 0.5f), r1 = radius + thickness * 0.5f;
    const std::uint32_t clear = rgba & 0xFFFFFF00u;
    const std::uint32_t base = Reserve(kWhiteTexture);
    // Four rings per step: soft inner edge, solid inner, solid outer, soft outer.
    const float radii[4] = {r0 - 0.5f, r0 + 0.5f, r1 - 0.5f, r1 + 0.5f};
    const std::uint32_t cols[4] = {clear, rgba, rgba, clear};
    // n steps need n + 1 spokes of four vertices. Radii below zero are held at the centre, or a
    // thick arc would fold over to the other side.
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + span * static_cast<float>(i) / static_cast<float>(n);
        const float c = std::cos(a), s = std::sin(a);
        for (int k = 0; k < 4; ++k)
            vertices_.push_back(
                {cx + c * std::max(0.0f, radii[k]), cy + s * std::max(0.0f, radii[k]), 0.5f, 0.5f, cols[k]});
    }
    std::size_t added = 0;
    for (int i = 0; i < n; ++i) {
        // `p` starts this spoke and `q` the next; between them lie three bands, the fading inside,
        // the solid middle and the fading outside, 18 indices a step.
        const std::uint32_t p = base + static_cast<std::uint32_t>(i * 4), q = p + 4;
        for (std::uint32_t k = 0; k < 3; ++k) {
            indices_.insert(indices_.end(), {p + k, p + k + 1, q + k + 1, p + k, q + k + 1, q + k});
            added += 6;
        }
    }
    commands_.back().indexCount += static_cast<std::uint32_t>(added);
}

// Calls `f` with each command and its range of vertices, the end not included; the last range runs
// to the end of the list.
template <class F> void Batch2D::EachCommandsVertices(F f) {
    if (firstVertex_.size() != commands_.size()) return; // merged already
    for (std::size_t k = 0; k < commands_.size(); ++k)
        f(commands_[k], firstVertex_[k], k + 1 < commands_.size() ? firstVertex_[k + 1] : vertices_.size());
}

void Batch2D::UseAtlas(PictureAtlas& atlas) {
    EachCommandsVertices([&](Batch2DCommand& c, std::size_t first, std::size_t end) {
        const auto place = atlas.Find(c.texture);
        // A texture without a place in the atlas keeps its own command and coordinates.
        if (!place) return;
        c.texture = place->page;
        for (std::size_t i = first; i < end; ++i) {
            // Maps 0 to 1 on to the picture's part of the page: 0.5 in a place from 0.25 to 0.5
            // becomes 0.375. Coordinates outside 0 to 1 would reach past the picture's place.
            vertices_[i].u = place->u0 + vertices_[i].u * (place->u1 - place->u0);
            vertices_[i].v = place->v0 + vertices_[i].v * (place->v1 - place->v0);
        }
    });
}

void Batch2D::MergeCommands() {
    // Done before the grouping, so that white shapes can share a command with pictures on the same
    // texture. The point is used as given, without passing through UseAtlas.
    if (whiteFrom_ != kWhiteTexture)
        EachCommandsVertices([&](Batch2DCommand& c, std::size_t first, std::size_t end) {
            if (c.texture != kWhiteTexture) return;
            c.texture = whiteFrom_;
            for (std::size_t i = first; i < end; ++i) {
                vertices_[i].u = whiteU_;
                vertices_[i].v = whiteV_;
            }
        });
    if (commands_.size() < 2) return;
    // Each group is one command of the result; a command joins the latest group with its texture and clip
    // unless a group drawn after that one overlaps it (then it would end up under what it covered).
    auto overlap = [](const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };
    boxes_.clear();
    merged_.clear();
    groupOf_.clear();
    if (firstVertex_.size() != commands_.size()) return; // merged already
    for (std::size_t k = 0; k < commands_.size(); ++k) {
        const Batch2DCommand& c = commands_[k];
        // A command's corners follow one another: from its first to the next command's first.
        const std::size_t end = k + 1 < commands_.size() ? firstVertex_[k + 1] : vertices_.size();
        // The box starts inside out, so the first vertex sets all four sides.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (std::size_t i = firstVertex_[k]; i < end; ++i) {
            x0 = std::min(x0, vertices_[i].x);
            y0 = std::min(y0, vertices_[i].y);
            x1 = std::max(x1, vertices_[i].x);
            y1 = std::max(y1, vertices_[i].y);
        }
        const Box box{x0, y0, x1, y1};
        std::size_t target = merged_.size();
        // Searches from the latest group back. With picture, text, picture, the third joins the
        // first if it does not overlap the text, leaving two commands. A match is tested before
        // overlap because a command may cover its own group: its indices come later there, so it
        // is still drawn on top.
        for (std::size_t g = merged_.size(); g-- > 0;) {
            const Batch2DCommand& m = merged_[g];
            if (m.texture == c.texture && m.clipped == c.clipped && (!c.clipped || m.clip == c.clip)) {
                target = g;
                break;
            }
            // Boxes that merely touch do not count as overlapping. Clips are not considered, so a
            // part that is clipped away can still prevent a merge.
            if (overlap(boxes_[g], box)) break;
        }
        if (target == merged_.size()) {
            merged_.push_back(Batch2DCommand{c.texture, 0, 0, c.clipped, c.clip});
            boxes_.push_back(box);
        } else {
            Box& b = boxes_[target];
            // The group's box grows to hold both, and the space between them then counts as
            // covered for later commands.
            b = {std::min(b.x0, box.x0), std::min(b.y0, box.y0), std::max(b.x1, box.x1), std::max(b.y1, box.y1)};
        }
        merged_[target].indexCount += c.indexCount;
        groupOf_.push_back(static_cast<std::uint32_t>(target));
    }
    // From here on the ranges no longer fit the commands; the empty list is the sign that merging
    // was done.
    firstVertex_.clear();
    // As many groups as commands means nothing was joined, so the old commands and indices still
    // hold.
    if (merged_.size() == commands_.size()) return;
    mergedIndices_.clear();
    for (std::size_t g = 0; g < merged_.size(); ++g) {
        merged_[g].firstIndex = static_cast<std::uint32_t>(mergedIndices_.size());
        // Indices are collected group by group, in drawing order within each. The vertices stay
        // where they are, since indices count from the start of the whole list.
        for (std::size_t k = 0; k < commands_.size(); ++k)
            if (groupOf_[k] == g)
                mergedIndices_.insert(mergedIndices_.end(), indices_.begin() + commands_[k].firstIndex,
                                      indices_.begin() + commands_[k].firstIndex + commands_[k].indexCount);
    }
    // Swapping keeps the storage of both lists for the next merge.
    indices_.swap(mergedIndices_);
    commands_.swap(merged_);
}

// The new clip is cut to the one below it, so the top of the stack is the whole clip in force: 80
// to 130 inside 0 to 100 leaves 80 to 100. Clips that do not meet give a size of 0, never a
// negative one.
void Batch2D::PushClip(ClipRect rect) {
    if (!clips_.empty()) {
        const ClipRect& c = clips_.back();
        const float x0 = std::max(c.x, rect.x), y0 = std::max(c.y, rect.y);
        const float x1 = std::min(c.x + c.w, rect.x + rect.w), y1 = std::min(c.y + c.h, rect.y + rect.h);
        rect = ClipRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(rect);
}

void Batch2D::PopClip() {
    // A pop without a matching push does nothing.
    if (!clips_.empty()) clips_.pop_back();
}

} // namespace engine
