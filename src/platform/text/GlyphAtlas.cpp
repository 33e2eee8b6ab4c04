/*
 * Packs glyph bitmaps into square single-channel pages using shelves, rows that fill from left to
 * right and stack downwards. Adding a bitmap first reserves a spot, trying existing pages in order
 * before opening a new one up to the limit, then copies the rows in and raises the page's version.
 * Space is never given back, so a region stays valid for the life of the atlas. Pages and their
 * shelf records are parallel lists and must grow together.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace bp::text {
namespace {

// Empty texels between neighbours, so that filtering never reads into the next glyph.
constexpr int kGutter = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {
  assert(pageSize > 0 && maxPages > 0 && "atlas needs room for at least one page");
  AddPage();
}

const AtlasPage& GlyphAtlas::Page(int index) const {
  assert(index >= 0 && index < PageCount() && "atlas page out of range");
  return pages_[static_cast<size_t>(index)];
}

// Texel edges are divided by the page size: x 256 with width 128 on a 1024 px page spans 0.25 to
// 0.375.
UvRect GlyphAtlas::Uv(const AtlasRegion& region) const {
  const auto size = static_cast<float>(pageSize_);
  return {static_cast<float>(region.x) / size, static_cast<float>(region.y) / size,
          static_cast<float>(region.x + region.width) / size,
          static_cast<float>(region.y + region.height) / size};
}

std::optional<AtlasRegion> GlyphAtlas::Add(int width, int height,
                                           std::span<const std::uint8_t> pixels, int pitch) {
  assert(width >= 0 && height >= 0 && pitch >= width && "bad glyph bitmap shape");
  // Every row must be backed by a full pitch of data; this is checked before reserving, so a short
  // buffer uses up no space.
  if (pixels.size() < static_cast<size_t>(pitch) * static_cast<size_t>(height)) {
    return std::nullopt;
  }
  const auto region = Reserve(width, height);
  if (!region) return std::nullopt;
  AtlasPage& page = pages_[static_cast<size_t>(region->page)];
  for (int row = 0; row < height; ++row) {
    const size_t target = static_cast<size_t>(region->y + row) * static_cast<size_t>(pageSize_) +
                          static_cast<size_t>(region->x);
    std::memcpy(&page.pixels[target], &pixels[static_cast<size_t>(row * pitch)],
                static_cast<size_t>(width));
  }
  // The changed number tells a holder of an earlier copy that the page has new texels.
  ++page.version;
  return region;
}

std::optional<AtlasRegion> GlyphAtlas::Reserve(int width, int height) {
  // A bitmap too large for an empty page is refused here; otherwise it would open a new page and
  // still not fit.
  if (width + kGutter > pageSize_ || height + kGutter > pageSize_) return std::nullopt;
  for (int page = 0; page < PageCount(); ++page) {
    if (auto region = ReserveOnPage(page, width, height)) return region;
  }
  if (PageCount() >= maxPages_) return std::nullopt;
  AddPage();
  return ReserveOnPage(PageCount() - 1, width, height);
}

std::optional<AtlasRegion> GlyphAtlas::ReserveOnPage(int page, int width, int height) {
  PageSpace& space = space_[static_cast<size_t>(page)];
  const int paddedWidth = width + kGutter;
  const int paddedHeight = height + kGutter;
  // A shelf fits when it is tall enough but not wastefully so.
  for (Shelf& shelf : space.shelves) {
    // A 20 px tall glyph pads to 21 and accepts shelves from 21 to 31 px, so small glyphs do not
    // use up tall rows.
    const bool tallEnough = shelf.height >= paddedHeight && shelf.height <= paddedHeight * 3 / 2;
    if (tallEnough && shelf.usedWidth + paddedWidth <= pageSize_) {
      AtlasRegion region{page, shelf.usedWidth, shelf.y, width, height};
      shelf.usedWidth += paddedWidth;
      return region;
    }
  }
  if (space.usedHeight + paddedHeight > pageSize_) return std::nullopt;
  // The new shelf starts with this glyph's width already taken, and its height stays fixed from
  // then on.
  space.shelves.push_back({space.usedHeight, paddedHeight, paddedWidth});
  space.usedHeight += paddedHeight;
  return AtlasRegion{page, 0, space.shelves.back().y, width, height};
}

void GlyphAtlas::AddPage() {
  AtlasPage page;
  // Zero reads as far outside any outline, so gutters and unused texels draw nothing.
  page.pixels.assign(static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_), 0);
  page.version = 1;
  pages_.push_back(std::move(page));
  space_.emplace_back();
}

}  // namespace bp::text
