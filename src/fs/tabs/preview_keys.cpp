/*
 * Derives the cache keys of previews and decides which decodes to ask for, per listed file and per
 * page of a paged preview. A key is a hash combined with a tag by XOR, so one file's images for
 * different purposes get different keys. The functions keep no state; requests are appended to the
 * caller's list.
 */
#include "fs/tabs/preview_keys.h"

#include <algorithm>
#include <cmath>

#include "fs/locations/path_hash.h"

namespace quorin::fs {

std::uint64_t thumbnail_key(std::string_view path) { return path_hash(path) ^ kThumbnailTag; }
std::uint64_t pdf_thumb_key(std::string_view path) { return path_hash(path) ^ kPdfThumbTag; }
std::uint64_t pdf_large_key(std::string_view path) { return path_hash(path) ^ kPdfPageTag; }
std::uint64_t large_icon_key(std::uint64_t icon_key_hash) { return icon_key_hash ^ kLargeIconTag; }
// Untagged, and so different from every tagged key of the same path.
std::uint64_t large_preview_key(std::string_view path) { return path_hash(path); }

void request_item_previews(std::vector<PreviewRequest>& out, std::string_view path, PreviewSource source,
                           bool inside_archive, bool want_large, bool allow_plugins) {
  if (inside_archive) return;
  // The key must belong to the same purpose as the size: thumbnail and large image of one file are
  // separate requests with separate keys.
  const auto add = [&](PreviewRequest::Kind kind, std::uint32_t size, std::uint64_t key) {
    out.push_back(PreviewRequest{.kind = kind, .page = 0, .max_size = size, .key = key, .path = std::string(path), .grid = true});
  };
  switch (source) {
    case PreviewSource::Media:
      add(PreviewRequest::Kind::Media, kThumbnailSize, thumbnail_key(path));
      if (want_large) add(PreviewRequest::Kind::Media, kLargePreviewSize, large_preview_key(path));
      return;
    case PreviewSource::Pdf:
      add(PreviewRequest::Kind::PdfPage, kThumbnailSize, pdf_thumb_key(path));
      if (want_large) add(PreviewRequest::Kind::PdfPage, kLargePreviewSize, pdf_large_key(path));
      return;
    case PreviewSource::Plugin:
      if (!allow_plugins) return;
      add(PreviewRequest::Kind::Plugin, kThumbnailSize, thumbnail_key(path));
      if (want_large) add(PreviewRequest::Kind::Plugin, kLargePreviewSize, large_preview_key(path));
      return;
    case PreviewSource::None: return;
  }
}

std::vector<std::uint32_t> pages_to_request(PageViewMode mode, std::uint32_t current, std::optional<std::uint32_t> count,
                                            bool is_pdf, const PageStrip& strip, float scroll, float view_height) {
  if (!count && !is_pdf) return {current};
  // Signed 64-bit, so the page before page 0 becomes -1 and is dropped by the loop below instead
  // of wrapping to a huge number.
  std::int64_t first = static_cast<std::int64_t>(current) - 1;
  std::int64_t last = static_cast<std::int64_t>(current) + 1;  // inclusive
  if (mode == PageViewMode::Strip && count && *count > 1) {
    std::int64_t top = 0;
    std::int64_t end = 0;
    // With pitch 100, scroll 250, a view 300 high, 10 pages and enough scroll range, top is 2 and
    // end is ceil(5.5) = 6, so pages 2 to 5 are visible and 1 to 6 are requested. Without a pitch,
    // top and end stay 0 and only page 0 is requested.
    if (strip.pitch > 0.0F) {
      const float s = std::clamp(scroll, 0.0F, std::max(strip.max_scroll, 0.0F));
      top = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(s / strip.pitch)), *count - 1);
      end = static_cast<std::int64_t>(std::ceil((std::max(view_height, 1.0F) + s) / strip.pitch));
      end = std::clamp<std::int64_t>(end, top + 1, *count);
    }
    first = top - 1;
    // The end is exclusive, so used as the inclusive last page it already adds the one page after
    // the visible ones.
    last = end;
  } else if (mode != PageViewMode::Single && mode != PageViewMode::Strip) {
    // A spread looks further ahead: at page 4 it asks for pages 3 to 7.
    last = static_cast<std::int64_t>(current) + 3;
  }
  std::vector<std::uint32_t> pages;
  for (std::int64_t p = first; p <= last; ++p) {
    if (p < 0 || (count && p >= *count)) continue;
    pages.push_back(static_cast<std::uint32_t>(p));
  }
  return pages;
}

bool wants_visible_thumbnails(float icon_size, bool hd_level, std::size_t visible_items) {
  return icon_size >= 24.0F && !hd_level && visible_items <= 48;
}

}  // namespace quorin::fs
