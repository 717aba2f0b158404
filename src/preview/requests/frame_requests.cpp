#include "preview/requests/frame_requests.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fs/locations/location.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/preview_keys.h"

namespace quorin::preview {

namespace {

bool has_key(const std::vector<PreviewRequest>& out, std::uint64_t key) {
  return std::any_of(out.begin(), out.end(), [&](const PreviewRequest& r) { return r.key == key; });
}

PreviewRequest make(std::string_view path, const FileStamp& stamp, PreviewKind kind, std::uint32_t px,
                    std::uint64_t key, bool prefetch) {
  return PreviewRequest{.path = std::string(path), .stamp = stamp, .kind = kind, .target_px = px, .key = key,
                        .prefetch = prefetch};
}

}  // namespace

void request_shown_item(std::vector<PreviewRequest>& out, const ShownItem& item,
                        const std::vector<std::uint32_t>& pages) {
  const std::string_view path = item.path;
  const auto kind = preview_kind_for_file(path);
  if (!kind) return;
  switch (*kind) {
    case PreviewKind::Image:
      out.push_back(make(path, item.stamp, *kind, kMainViewPx, main_preview_key(path), false));
      if (item.with_thumbnail && !fs::is_archive_location(path)) {
        out.push_back(make(path, item.stamp, *kind, kThumbnailPx, thumbnail_key(path), false));
      }
      return;
    case PreviewKind::Text:
      out.push_back(make(path, item.stamp, *kind, kMainViewPx, main_preview_key(path), false));
      return;
    case PreviewKind::Sheet: {
      PreviewRequest r = make(path, item.stamp, *kind, kMainViewPx, sheet_cache_key(item.key_path, item.sheet), false);
      r.sheet = item.sheet;
      out.push_back(std::move(r));
      return;
    }
    case PreviewKind::Pdf: request_pages(out, path, item.stamp, pages); return;
    case PreviewKind::Plugin:
      request_pages(out, path, item.stamp, pages);
      if (item.with_thumbnail) out.push_back(make(path, item.stamp, *kind, kThumbnailPx, thumbnail_key(path), false));
      return;
  }
}

void request_pages(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                   const std::vector<std::uint32_t>& pages) {
  const bool pdf = is_pdf_file(path);
  for (const std::uint32_t page : pages) {
    if (page > 0xFFFF) continue;
    const auto p = static_cast<std::uint16_t>(page);
    const std::uint64_t key = preview_page_key(path, p, pdf);
    if (has_key(out, key)) continue;
    PreviewRequest r = make(path, stamp, pdf ? PreviewKind::Pdf : PreviewKind::Plugin, kMainViewPx, key, false);
    r.page = p;
    out.push_back(std::move(r));
  }
}

void request_item_previews(std::vector<PreviewRequest>& out, std::string_view path, const FileStamp& stamp,
                           bool want_large, bool allow_plugins) {
  if (fs::is_archive_location(path)) return;
  if (is_media_file(path)) {
    out.push_back(make(path, stamp, PreviewKind::Image, kThumbnailPx, thumbnail_key(path), true));
    if (want_large) out.push_back(make(path, stamp, PreviewKind::Image, kMainViewPx, main_preview_key(path), true));
  } else if (is_pdf_file(path)) {
    out.push_back(make(path, stamp, PreviewKind::Pdf, kThumbnailPx, pdf_thumbnail_key(path), true));
    if (want_large) {
      out.push_back(make(path, stamp, PreviewKind::Pdf, kMainViewPx, preview_page_key(path, 0, true), true));
    }
  } else if (allow_plugins && has_plugin_preview(path)) {
    out.push_back(make(path, stamp, PreviewKind::Plugin, kThumbnailPx, thumbnail_key(path), true));
    if (want_large) out.push_back(make(path, stamp, PreviewKind::Plugin, kMainViewPx, main_preview_key(path), true));
  }
}

void order_frame_requests(std::vector<PreviewRequest>& requests) {
  std::stable_partition(requests.begin(), requests.end(), [](const PreviewRequest& r) {
    const bool late = r.prefetch && r.target_px == kMainViewPx &&
                      (r.kind == PreviewKind::Image || r.kind == PreviewKind::Pdf);
    return !late;
  });
}

std::vector<std::uint32_t> pages_to_request(PageViewMode mode, std::uint32_t current, std::optional<std::uint32_t> count,
                                            bool is_pdf, const PageStrip& strip, float scroll, float view_height) {
  if (!count && !is_pdf) return {current};
  std::int64_t first = static_cast<std::int64_t>(current) - 1;
  std::int64_t last = static_cast<std::int64_t>(current) + 1;  // inclusive
  if (mode == PageViewMode::Strip && count && *count > 1) {
    std::int64_t top = 0;
    std::int64_t end = 0;
    if (strip.pitch > 0.0F) {
      const float s = std::clamp(scroll, 0.0F, std::max(strip.max_scroll, 0.0F));
      top = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(s / strip.pitch)), *count - 1);
      end = static_cast<std::int64_t>(std::ceil((std::max(view_height, 1.0F) + s) / strip.pitch));
      end = std::clamp<std::int64_t>(end, top + 1, *count);
    }
    first = top - 1;
    last = end;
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

bool wants_visible_thumbnails(float icon_size, bool hd_level, std::size_t visible_items) {
  return icon_size >= 24.0F && !hd_level && visible_items <= 48;
}

}  // namespace quorin::preview
