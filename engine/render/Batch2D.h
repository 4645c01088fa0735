#pragma once
#include "engine/render/TextureHandle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class PictureAtlas;

// One corner of a 2D triangle in canvas pixels (origin top-left, y down); rgba is packed 0xRRGGBBAA and
// multiplies the texture sample.
struct Vertex2D {
    float x, y, u, v;
    std::uint32_t rgba;
};

// A canvas-space scissor rectangle (scroll views, masks).
struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
};

// A run of indices drawn with one texture and one clip: the renderer issues one draw call per command.
struct Batch2DCommand {
    TextureHandle texture = kWhiteTexture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    ClipRect clip;
};

// Collects the UI's triangles for one frame in painter's order; the renderer draws it over the 3D scene.
// Consecutive triangles with the same texture and clip merge into one command.
class Batch2D {
public:
    // Clears the previous frame and fixes the canvas size the coordinates refer to.
    void Begin(float canvasWidth, float canvasHeight);
    float CanvasWidth() const { return canvasWidth_; }
    float CanvasHeight() const { return canvasHeight_; }

    // Appends triangles; indices refer to `vertices` (0-based) and are rebased here.
    void AddTriangles(TextureHandle texture, std::span<const Vertex2D> vertices,
                      std::span<const std::uint32_t> indices);
    // An axis-aligned textured quad from (x0,y0) to (x1,y1) with uv (u0,v0)..(u1,v1).
    void AddQuad(TextureHandle texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 std::uint32_t rgba = 0xFFFFFFFFu);
    // A flat rectangle.
    void AddRect(float x, float y, float w, float h, std::uint32_t rgba);
    // A rectangle blending from `top` to `bottom`.
    void AddGradientRect(float x, float y, float w, float h, std::uint32_t top, std::uint32_t bottom);
    // A rectangle with rounded corners and a one-pixel soft edge (buttons, panels, bars).
    void AddRoundedRect(float x, float y, float w, float h, float radius, std::uint32_t rgba);
    // A rounded rectangle blending from `top` to `bottom` (glossy buttons).
    void AddRoundedGradientRect(float x, float y, float w, float h, float radius, std::uint32_t top,
                                std::uint32_t bottom);
    // A soft-edged filled circle.
    void AddCircle(float cx, float cy, float radius, std::uint32_t rgba);
    // A soft-edged ring of the given thickness from angle a0 to a1 (radians, 0 = right, clockwise on screen).
    void AddArc(float cx, float cy, float radius, float thickness, float a0, float a1, std::uint32_t rgba);

    // Draws commands that share a texture and clip together where nothing drawn between them overlaps
    // them, so the picture stays the same in fewer draw calls (every button's circle, then every icon of one
    // picture, then all the captions). Call once the frame's shapes are in.
    void MergeCommands();
    // Has MergeCommands draw the flat shapes (the white texture's) from an opaque white spot (u, v) of `picture`
    // instead, so they share its calls: the glyph atlas's, and panels and captions draw together. Until Begin.
    void DrawWhiteFrom(TextureHandle picture, float u, float v);
    // Has the commands drawn so far take their pictures from `atlas` wherever it packs them (before MergeCommands).
    void UseAtlas(PictureAtlas& atlas);

    // Restricts following draws to the intersection of `rect` with the current clip.
    void PushClip(ClipRect rect);
    void PopClip();

    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch2DCommand>& Commands() const { return commands_; }
    bool Empty() const { return indices_.empty(); }

private:
    // Opens or extends the command for texture + current clip and returns the base vertex.
    std::uint32_t Reserve(TextureHandle texture);
    // Calls `f(command, first, end)` with the range of vertices of every command (before merging).
    template <class F> void EachCommandsVertices(F f);
    // A convex outline (clockwise or not) filled with per-point colours plus an outward fringe that fades to 0.
    void AddConvexSoft(std::span<const float> xy, std::span<const std::uint32_t> colours);

    float canvasWidth_ = 0, canvasHeight_ = 0;
    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch2DCommand> commands_;
    std::vector<ClipRect> clips_;
    std::vector<float> scratchXY_;
    TextureHandle whiteFrom_ = kWhiteTexture;
    float whiteU_ = 0, whiteV_ = 0;
    // MergeCommands' working room, kept between frames.
    struct Box {
        float x0, y0, x1, y1;
    };
    std::vector<std::uint32_t> firstVertex_; // per command, until merged
    std::vector<Box> boxes_;
    std::vector<std::uint32_t> groupOf_;
    std::vector<Batch2DCommand> merged_;
    std::vector<std::uint32_t> mergedIndices_;
    std::vector<std::uint32_t> scratchColours_;
};

} // namespace engine
