// Colour emoji in the browser: drawn by the page's own emoji font on a canvas (the colour bitmap font
// cannot be read by stb), then fitted into the square the way the native renderer fits its glyph.
#include "engine/render/EmojiRenderer.h"

#include <emscripten/emscripten.h>

#include <algorithm>

// Draws `codePoint` large, trims it to its visible pixels and scales that to fit `size` x `size`, centred,
// as straight-alpha RGBA into `out`; 0 when nothing visible was drawn.
// clang-format off
EM_JS(int, tl_canvas_emoji, (int codePoint, int size, unsigned char* out), {
    const big = Math.max(size, 128);
    const make = (w, h) => {
        const c = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(w, h) : document.createElement("canvas");
        c.width = w; c.height = h;
        return c;
    };
    const source = make(big * 2, big * 2);
    const ctx = source.getContext("2d", {willReadFrequently: true});
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    ctx.font = big + 'px "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif';
    ctx.fillText(String.fromCodePoint(codePoint), big, big);
    const all = ctx.getImageData(0, 0, big * 2, big * 2).data;
    let x0 = big * 2, y0 = big * 2, x1 = -1, y1 = -1;
    for (let y = 0; y < big * 2; ++y)
        for (let x = 0; x < big * 2; ++x)
            if (all[(y * big * 2 + x) * 4 + 3] > 0) {
                x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
            }
    if (x1 < 0) return 0;
    const w = x1 - x0 + 1, h = y1 - y0 + 1, scale = size / Math.max(w, h);
    const sw = Math.max(1, Math.round(w * scale)), sh = Math.max(1, Math.round(h * scale));
    const target = make(size, size);
    const tctx = target.getContext("2d", {willReadFrequently: true});
    tctx.imageSmoothingQuality = "high";
    tctx.drawImage(source, x0, y0, w, h, Math.floor((size - sw) / 2), Math.floor((size - sh) / 2), sw, sh);
    HEAPU8.set(tctx.getImageData(0, 0, size, size).data, out);
    return 1;
});
// clang-format on

namespace engine {

struct EmojiRenderer::Font {};

EmojiRenderer::EmojiRenderer(std::string fontPath) : path_(std::move(fontPath)) {}
EmojiRenderer::~EmojiRenderer() = default;

bool EmojiRenderer::Open() {
    if (!tried_) font_ = std::make_unique<Font>();
    tried_ = true;
    return true;
}

std::optional<Image> EmojiRenderer::Render(std::string_view utf8, int size) {
    if (size <= 0 || size > 1024 || !Open()) return std::nullopt;
    const auto cp = FirstCodePoint(utf8);
    if (!cp || *cp < 0x80) return std::nullopt;
    Image out(size, size, 0x00000000u);
    if (!tl_canvas_emoji(int(*cp), size, out.Data())) return std::nullopt;
    return out;
}

} // namespace engine
