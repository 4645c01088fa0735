#pragma once
#include "engine/render/Batch2D.h"
#include "engine/render/Color.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class TextRenderer;

// Turns widget shapes (cards with shadows, icons, radial fills, text) into the frame's 2D batch,
// applying the pressed-feedback scales and the scroll views' clips on the way.
class UiPainter {
public:
    // One nested scale of the widgets being drawn; popping it restores the one before.
    struct ScaleFrame {
        glm::vec2 offset; // mapped = p * total + offset
        float total;
    };
    // The triangles of one soft shape (shadow, rounded card, circle, ring, pie) and everything that shaped
    // them: a widget whose rectangle, colours and scale stay the same reuses them instead of working out
    // every curve again.
    struct Shape {
        std::array<float, 8> key{};
        std::array<std::uint32_t, 2> colours{};
        std::uint8_t kind = 0; // 0: empty
        TextureHandle texture = kWhiteTexture;
        std::uint64_t usedInFrame = 0;
        std::vector<Vertex2D> verts;
        std::vector<std::uint32_t> indices;
    };
    // The painter's working vectors and its shapes. A painter made every frame draws into buffers that
    // outlive it, so their room is kept and a steady frame allocates nothing.
    struct Buffers {
        std::vector<ScaleFrame> scales;
        std::vector<Color> tints;
        std::vector<Vertex2D> verts;
        std::vector<std::uint32_t> indices;
        // Shapes by a hash of what shaped them, two places each; a shape pushed out is simply made again.
        std::vector<Shape> shapes;
        std::size_t shapesMade = 0, shapesReused = 0; // counts since the buffers were made
        // The most vertices and indices one shape of each kind has needed.
        struct Largest {
            std::size_t verts = 0, indices = 0;
        };
        std::array<Largest, 6> largest{};
        std::uint64_t frame = 0; // painters made over these buffers
        Batch2D scratch; // where a new shape is made
    };

    // `pixelScale` is how many window pixels one canvas unit covers: text is rasterised at that size.
    // Without `buffers` the painter uses vectors of its own.
    UiPainter(Batch2D& batch, float pixelScale, TextRenderer* text = nullptr, Buffers* buffers = nullptr);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    Batch2D& Batch() { return batch_; }
    float PixelScale() const { return pixelScale_; }
    TextRenderer* Text() const { return text_; }
    // The current drawing scale (pressed buttons shrink their whole subtree).
    float CurrentScale() const { return scales_.empty() ? 1.0f : scales_.back().total; }

    void Rect(const UiRect& r, const Color& c);
    void RoundedRect(const UiRect& r, float radius, const Color& top, const Color& bottom);
    void RoundedRect(const UiRect& r, float radius, const Color& c) { RoundedRect(r, radius, c, c); }
    // A blurred rounded shape under a card: solid inside, fading to nothing over `blur` units.
    void Shadow(const UiRect& r, float radius, float blur, const Color& c);
    // A texture region (u0,v0)..(u1,v1) stretched over the rectangle and tinted.
    void Image(const UiRect& r, TextureHandle tex, const Color& tint, float u0 = 0, float v0 = 0, float u1 = 1,
               float v1 = 1);
    // A pie of `fraction` (0..1) of the rectangle's ellipse starting at the top, clockwise, showing the texture under
    // it.
    void RadialFill(const UiRect& r, float fraction, TextureHandle tex, const Color& tint, bool clockwise = true);
    void Circle(glm::vec2 centre, float radius, const Color& c);
    void Ring(glm::vec2 centre, float radius, float thickness, float fraction, const Color& c);
    // Raw triangles in canvas units (text glyph quads); the current scale is applied.
    void Triangles(TextureHandle tex, std::vector<Vertex2D>& verts, const std::vector<std::uint32_t>& indices);

    void PushClip(const UiRect& r);
    void PopClip();
    void PushScale(glm::vec2 centre, float s);
    void PopScale();
    // A colour multiplied into everything drawn until popped (a disabled button greys its caption too).
    void PushTint(const Color& c);
    void PopTint();
    const Color& CurrentTint() const { return tints_.empty() ? kNoTint : tints_.back(); }
    // Maps a canvas point or rectangle through the current scales.
    glm::vec2 Map(glm::vec2 p) const;
    UiRect Map(const UiRect& r) const;

private:
    enum class Kind : std::uint8_t { Shadow = 1, RoundedRect, Circle, Ring, RadialFill };
    // Adds the shape for these inputs to the batch: the cached triangles, or new ones `make` draws into a
    // scratch batch (and the cache keeps).
    template <class Make> void Cached(Kind kind, const std::array<float, 8>& key, std::array<std::uint32_t, 2> colours,
                                      TextureHandle texture, Make make);

    void MakeShadow(Batch2D& batch, const UiRect& m, float radius, float blur, std::uint32_t solid);
    void MakeRadialFill(Batch2D& batch, const UiRect& m, float fraction, TextureHandle tex, std::uint32_t rgba,
                        bool clockwise);

    Batch2D& batch_;
    float pixelScale_;
    TextRenderer* text_;
    Buffers own_;
    Buffers& buffers_;
    std::vector<ScaleFrame>& scales_;
    std::vector<Color>& tints_;
    std::vector<Vertex2D>& verts_;
    std::vector<std::uint32_t>& indices_;
    static inline const Color kNoTint{};
    uint32_t Pack(const Color& c) const { return tints_.empty() ? c.ToRgba() : (c * tints_.back()).ToRgba(); }
};

} // namespace engine
