#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "preview/requests/preview_request.h"

namespace quorin::preview {

// The item a preview shows (not prefetch). `path` is what the decode reads
// (a listed entry's real path) and what every key is made from: the views
// look the item up under it.
struct ShownItem {
  std::string_view path;
  FileStamp stamp{};
  std::uint64_t sheet = 0;
  // The gallery stage asks for the full preview alone: its filmstrip asks
  // for the thumbnails.
  bool with_thumbnail = true;
};

// The requests of a shown item, by its kind: a picture or audio cover at
// 2048 px and (outside archives) its 256-px thumbnail; a text file; a
// spreadsheet's sheet under its sheet key; a PDF's `pages`; a plug-in
// preview's `pages`, then its 256-px thumbnail.
void request_shown_item(std::vector<PreviewRequest>& out, const ShownItem& item,
                        const std::vector<std::uint32_t>& pages);

// The pages of a PDF (kind Pdf) or plug-in preview (kind Plugin) at 2048 px,
// each once.
void request_pages(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                   const std::vector<std::uint32_t>& pages);

// The thumbnails (prefetch, 256 px) of one item of an icon grid, the
// filmstrip or a folder card: pictures and audio covers, a PDF's first
// page and, when `allow_plugins`, a plug-in thumbnail. `want_large` adds
// each one's 2048-px prefetch (an icon grid of few large icons). Items
// inside archives get none.
void request_item_previews(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                           bool want_large, bool allow_plugins);

// The frame's order: every 2048-px prefetch of a picture or PDF page after
// all other requests, each group keeping its order.
void order_frame_requests(std::vector<PreviewRequest>& requests);

// How a paged preview lays its pages out.
enum class PageViewMode : std::uint8_t { Single = 0, Strip = 1, Spread = 2 };

// The continuous strip's geometry: the distance from one page's top to the
// next and the largest scroll.
struct PageStrip {
  float pitch = 0.0F;
  float max_scroll = 0.0F;
};

// The pages of a paged preview worth decoding now, in request order: the
// current page and its neighbours, or in a strip the visible pages and one
// more before. Pages before 0 or at or past a known count are left out, and
// so is everything but the current page of a non-PDF file whose page count
// is not known.
std::vector<std::uint32_t> pages_to_request(PageViewMode mode, std::uint32_t current, std::optional<std::uint32_t> count,
                                            bool is_pdf, const PageStrip& strip, float scroll, float view_height);

}  // namespace quorin::preview
