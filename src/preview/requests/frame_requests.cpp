/*
 * Turns what is on screen into the decodes a frame asks for, all appended to a vector the caller
 * owns. pages_to_request picks the pages of a paged preview, request_shown_item and request_pages
 * turn the shown item into requests with prefetch off, and request_item_previews adds grid and
 * filmstrip work with prefetch on. order_frame_requests sorts only what is already in the vector,
 * so it has to run after the others. Duplicate keys are looked for in request_pages alone.
 */
#include "preview/requests/frame_requests.h"

#include <algorithm>
#include <string>

#include "base/slot_range.h"
#include "fs/locations/location.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/preview_keys.h"

namespace quorin::preview {

namespace {

bool has_key(const std::vector<PreviewRequest>& out, std::uint64_t key) {
  return std::any_of(out.begin(), out.end(), [&](const PreviewRequest& r) { return r.key == key; });
}

PreviewRequest ahead(PreviewRequest request) {
  request.prefetch = true;
  return request;
}

}  // namespace

void request_shown_item(std::vector<PreviewRequest>& out, const ShownItem& item,
                        const std::vector<std::uint32_t>& pages) {
  const std::string_view path = item.path;
  const auto kind = preview_kind_for_file(path);
  if (!kind) return;
  switch (*kind) {
    case PreviewKind::Image:
      out.push_back(new_preview_request(main_preview_key(path), path, item.stamp, image_request(kMainViewPx)));
      // A picture inside an archive is decoded at full size only, in line with
      // request_item_previews, which skips archive items altogether.
      if (item.with_thumbnail && !fs::is_archive_location(path)) {
        out.push_back(new_preview_request(thumbnail_key(path), path, item.stamp, image_request(kThumbnailPx)));
      }
      return;
    case PreviewKind::Text:
      out.push_back(new_preview_request(main_preview_key(path), path, item.stamp, text_request()));
      return;
    case PreviewKind::Sheet:
      out.push_back(new_preview_request(sheet_cache_key(path, item.sheet), path, item.stamp,
                                        sheet_request(item.sheet)));
      return;
    case PreviewKind::Pdf: request_pages(out, path, item.stamp, pages); return;
    case PreviewKind::Plugin:
      request_pages(out, path, item.stamp, pages);
      if (item.with_thumbnail) {
        // Page 0 once more, but small and under the thumbnail key, so the full-size page 0 keeps
        // its own key.
        out.push_back(new_preview_request(thumbnail_key(path), path, item.stamp, plugin_page_request(0, kThumbnailPx)));
      }
      return;
  }
}

void request_pages(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                   const std::vector<std::uint32_t>& pages) {
  const bool pdf = is_pdf_file(path);
  for (const std::uint32_t page : pages) {
    // Keys and requests hold a page in 16 bits: without this test page 65536 would be cast to 0
    // and ask for the first page.
    if (page > 0xFFFF) continue;
    const auto p = static_cast<std::uint16_t>(page);
    const std::uint64_t key = preview_page_key(path, p, pdf);
    // The search covers the whole vector, so a page that an earlier call already asked for is
    // skipped too.
    if (has_key(out, key)) continue;
    out.push_back(new_preview_request(key, path, stamp,
                                      pdf ? pdf_page_request(p, kMainViewPx) : plugin_page_request(p, kMainViewPx)));
  }
}

void request_item_previews(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                           bool want_large, bool allow_plugins) {
  if (fs::is_archive_location(path)) return;
  const auto add = [&](std::uint64_t key, const RequestKind& kind) {
    out.push_back(ahead(new_preview_request(key, path, stamp, kind)));
  };
  if (is_media_file(path)) {
    add(thumbnail_key(path), image_request(kThumbnailPx));
    if (want_large) add(main_preview_key(path), image_request(kMainViewPx));
  } else if (is_pdf_file(path)) {
    add(pdf_thumbnail_key(path), pdf_page_request(0, kThumbnailPx));
    // This is the key the shown PDF uses for its page 0, so the prefetch and the shown page share
    // one result.
    if (want_large) add(preview_page_key(path, 0, true), pdf_page_request(0, kMainViewPx));
  } else if (allow_plugins && has_plugin_preview(path)) {
    add(thumbnail_key(path), plugin_page_request(0, kThumbnailPx));
    if (want_large) add(main_preview_key(path), plugin_page_request(0, kMainViewPx));
  }
}

void order_frame_requests(std::vector<PreviewRequest>& requests) {
  // Requests for which this gives true go first, so a large plug-in prefetch stays in front with
  // the thumbnails.
  std::stable_partition(requests.begin(), requests.end(), [](const PreviewRequest& r) {
    const bool late = r.prefetch && r.target_px == kMainViewPx &&
                      (r.kind == PreviewKind::Image || r.kind == PreviewKind::Pdf);
    return !late;
  });
}

std::vector<std::uint32_t> pages_to_request(PageViewMode mode, std::uint32_t current, std::optional<std::uint32_t> count,
                                            bool is_pdf, const PageStrip& strip, float scroll, float view_height) {
  if (!count && !is_pdf) return {current};
  // Signed and 64 bits wide: page 0 gives -1, which the loop drops, where unsigned arithmetic
  // would wrap to a huge page.
  std::int64_t first = static_cast<std::int64_t>(current) - 1;
  std::int64_t last = static_cast<std::int64_t>(current) + 1;  // inclusive
  if (mode == PageViewMode::Strip && count && *count > 1) {
    // std::clamp needs a lower bound that is not above the upper one, hence the inner max against
    // a negative max_scroll.
    const float s = std::clamp(scroll, 0.0F, std::max(strip.max_scroll, 0.0F));
    const base::SlotRange seen = base::visible_slot_range(*count, strip.pitch, 0.0F, s, view_height);
    // With seen.first 3 and seen.end 6 the pages are 2 to 6; a count of 6 makes the loop drop page
    // 6.
    first = static_cast<std::int64_t>(seen.first) - 1;
    last = static_cast<std::int64_t>(seen.end);
  } else if (mode == PageViewMode::Spread) {
    last = static_cast<std::int64_t>(current) + 3;
  }
  std::vector<std::uint32_t> pages;
  for (std::int64_t p = first; p <= last; ++p) {
    if (p < 0 || (count && p >= *count)) continue;
    pages.push_back(static_cast<std::uint32_t>(p));
  }
  return pages;
}

}  // namespace quorin::preview
