#pragma once
#include "engine/render/Image.h"
#include "engine/render/TextureHandle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// Copies the UI's icons (square mipmapped pictures of one size) into shared pages, so a row of icons draws in
// one call instead of one each. Each icon takes a cell of its own size at a multiple of that size, so every
// mip level of a page holds the icon's own levels. Pictures of other sizes or options are not packed.
class PictureAtlas {
public:
    static constexpr int kCell = 128; // the icons' size in pixels
    static constexpr int kPage = 512; // small pages: a new icon re-sends only a quarter megapixel
    static constexpr std::size_t kMaxPages = 16;

    // Where a packed picture sits: the page's texture and its uv rectangle there.
    struct Place {
        TextureHandle page = kWhiteTexture;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    // The atlas the UI root draws with.
    static PictureAtlas& Shared();
    ~PictureAtlas();

    // Where `picture` is drawn from, packing it the first time (and again when its pixels change); nothing
    // for a picture that is not packed (another size or sampling, gone, or every page full).
    std::optional<Place> Find(TextureHandle picture);
    // Sends the pages that changed to the texture registry (once a frame, after drawing into the batch).
    void Sync();
    std::size_t PageCount() const { return pages_.size(); }

private:
    static constexpr int kCellsPerRow = kPage / kCell;
    struct Cell {
        TextureHandle picture = kWhiteTexture; // kWhiteTexture: free
        std::uint32_t revision = 0;
    };
    struct Page {
        TextureHandle texture = kWhiteTexture;
        Image image;
        std::array<Cell, std::size_t(kCellsPerRow* kCellsPerRow)> cells;
        bool dirty = false;
    };
    struct Where {
        std::size_t page, cell;
    };
    std::optional<Where> FreeCell();
    void Stamp(const Where& at, TextureHandle picture, const Image& image, std::uint32_t revision);
    Place PlaceOf(const Where& at) const;

    std::vector<Page> pages_;
    std::unordered_map<TextureHandle, Where> where_;
};

} // namespace engine
