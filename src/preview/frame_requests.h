#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "preview/preview_request.h"

namespace quorin::preview {

// The requests for the item a preview shows (not prefetch), by its kind:
// a picture or audio cover at 2048 px, a text file, a spreadsheet's sheet
// under its sheet key; a PDF or plug-in preview asks for its pages
// (request_pages) and a plug-in preview also for its 256-px thumbnail.
void request_shown_item(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                        std::uint64_t sheet);

// The pages of a PDF (kind Pdf) or plug-in preview (kind Plugin) at 2048 px,
// each once.
void request_pages(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                   const std::vector<std::uint32_t>& pages);

// Where the thumbnail of a listed item is asked from.
enum class ThumbnailPlace : std::uint8_t { IconGrid, Filmstrip };

// The thumbnails (prefetch, 256 px) of one visible item: pictures and audio
// covers, a PDF's first page, and in the filmstrip a plug-in thumbnail.
// `want_large` adds the 2048-px prefetch of a picture, cover or PDF's first
// page (an icon grid of few large icons).
void request_item_previews(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                           ThumbnailPlace place, bool want_large);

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

// Whether every visible item of an icon view gets a large prefetch: icons
// of at least 24 px that are not an HD level, and at most 48 items in view.
bool wants_visible_thumbnails(float icon_size, bool hd_level, std::size_t visible_items);

}  // namespace quorin::preview
