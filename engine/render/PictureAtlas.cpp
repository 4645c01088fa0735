/*
 * Packs pictures of one size into shared page images and tells callers which page and uv rectangle
 * to draw from. Find checks the registry, then reuses, restamps or allocates a cell; the pixels
 * change only in the CPU copy of the page until Sync passes it to the registry. The cells and the
 * lookup map describe the same placements from both sides, so they must change together.
 */
#include "engine/render/PictureAtlas.h"

#include "engine/render/TextureRegistry.h"

#include <cstring>

namespace engine {

namespace {
TextureOptions PageOptions() {
    TextureOptions o;
    o.mipmaps = true;
    return o;
}
bool Packable(const Image& image, const TextureOptions& o) {
    return image.Width() == PictureAtlas::kCell && image.Height() == PictureAtlas::kCell && o.smooth && !o.repeat &&
           o.mipmaps;
}
} // namespace

PictureAtlas& PictureAtlas::Shared() {
    static PictureAtlas atlas;
    return atlas;
}

PictureAtlas::~PictureAtlas() {
    for (const Page& p : pages_)
        if (p.texture != kWhiteTexture) TextureRegistry::Instance().Remove(p.texture);
}

std::optional<PictureAtlas::Place> PictureAtlas::Find(TextureHandle picture) {
    // The white texture's handle marks a free cell, so it can never be packed itself.
    if (picture == kWhiteTexture) return std::nullopt;
    const TextureRegistry& reg = TextureRegistry::Instance();
    const Image* image = reg.Find(picture);
    auto known = where_.find(picture);
    if (!image || !Packable(*image, reg.Options(picture))) {
        // A packed picture that was removed or no longer qualifies gives up its cell at once, so
        // the space can be reused.
        if (known != where_.end()) {
            pages_[known->second.page].cells[known->second.cell] = Cell{};
            where_.erase(known);
        }
        return std::nullopt;
    }
    const std::uint32_t revision = reg.Revision(picture);
    if (known != where_.end()) {
        // Changed pixels are copied into the same cell, so the picture's uv rectangle stays as it
        // was.
        if (pages_[known->second.page].cells[known->second.cell].revision != revision)
            Stamp(known->second, picture, *image, revision);
        return PlaceOf(known->second);
    }
    const auto at = FreeCell();
    if (!at) return std::nullopt;
    Stamp(*at, picture, *image, revision);
    where_.emplace(picture, *at);
    return PlaceOf(*at);
}

std::optional<PictureAtlas::Where> PictureAtlas::FreeCell() {
    const TextureRegistry& reg = TextureRegistry::Instance();
    for (std::size_t p = 0; p < pages_.size(); ++p)
        for (std::size_t c = 0; c < pages_[p].cells.size(); ++c) {
            Cell& cell = pages_[p].cells[c];
            // A cell whose picture has been removed is free again.
            if (cell.picture != kWhiteTexture && !reg.Find(cell.picture)) {
                // The map entry has to go with the cell; otherwise the old handle would still lead
                // to a cell that another picture may take.
                where_.erase(cell.picture);
                cell = Cell{};
            }
            if (cell.picture == kWhiteTexture) return Where{p, c};
        }
    // A page holds 4 x 4 cells, so the atlas tops out at 16 * 16 = 256 pictures.
    if (pages_.size() >= kMaxPages) return std::nullopt;
    Page& page = pages_.emplace_back();
    page.image = Image(kPage, kPage, 0x00000000u);
    page.texture = TextureRegistry::Instance().Add(page.image, PageOptions());
    return Where{pages_.size() - 1, 0};
}

void PictureAtlas::Stamp(const Where& at, TextureHandle picture, const Image& image, std::uint32_t revision) {
    Page& page = pages_[at.page];
    // Cells run row by row: cell 6 is column 2 of row 1, so its corner is at pixel (256, 128).
    const int x = int(at.cell) % kCellsPerRow * kCell, y = int(at.cell) / kCellsPerRow * kCell;
    const std::size_t row = std::size_t(kCell) * 4;
    // Copied one row at a time because a page row is 512 pixels long and a picture row 128, at
    // four bytes per pixel. The picture must be exactly kCell square, which Packable has checked.
    for (int r = 0; r < kCell; ++r)
        std::memcpy(page.image.Data() + (std::size_t(y + r) * kPage + std::size_t(x)) * 4,
                    image.Data() + std::size_t(r) * row, row);
    page.cells[at.cell] = Cell{picture, revision};
    // Only marks the page, so many stamps in one frame cost a single update in Sync.
    page.dirty = true;
}

PictureAtlas::Place PictureAtlas::PlaceOf(const Where& at) const {
    const float x = float(int(at.cell) % kCellsPerRow * kCell), y = float(int(at.cell) / kCellsPerRow * kCell);
    const float size = float(kPage);
    // Cell 6 gives u from 0.5 to 0.75 and v from 0.25 to 0.5.
    return Place{pages_[at.page].texture, x / size, y / size, (x + kCell) / size, (y + kCell) / size};
}

void PictureAtlas::Sync() {
    TextureRegistry& reg = TextureRegistry::Instance();
    for (Page& page : pages_) {
        // A registry cleared behind our back (tests) gets fresh entries.
        if (!reg.Find(page.texture)) {
            // Adding hands over the whole image, so no update is due afterwards. Places returned
            // earlier still carry the old page handle.
            page.texture = reg.Add(page.image, PageOptions());
            page.dirty = false;
        } else if (page.dirty) {
            reg.Update(page.texture, page.image);
            page.dirty = false;
        }
    }
}

} // namespace engine
