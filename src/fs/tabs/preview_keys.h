#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// The keys of the decoded images in a window's preview texture cache. Every
// key starts from the file's path hash and is set apart per purpose by a
// fixed tag (short ASCII words read as big-endian bytes).
inline constexpr std::uint64_t kThumbnailTag = 0x7468756D625F3235;  // "thumb_25"
inline constexpr std::uint64_t kPdfThumbTag = 0x5044465F74686D62;   // "PDF_thmb"
inline constexpr std::uint64_t kPdfPageTag = 0x5044465F70675F00;    // "PDF_pg_"
inline constexpr std::uint64_t kLargeIconTag = 0x6C6172675F69636E;  // "larg_icn"

// Image, audio-cover or plug-in thumbnail.
std::uint64_t thumbnail_key(std::string_view path);
// A PDF's first page, small.
std::uint64_t pdf_thumb_key(std::string_view path);
// A PDF's first page, large.
std::uint64_t pdf_large_key(std::string_view path);
// A large icon, from the hash of its icon key record.
std::uint64_t large_icon_key(std::uint64_t icon_key_hash);
// A large image or plug-in preview: the path hash itself.
std::uint64_t large_preview_key(std::string_view path);

// How a listed file is previewed.
enum class PreviewSource : std::uint8_t {
  Media,   // images and audio files (cover art)
  Pdf,
  Plugin,  // a preview plug-in handles its type
  None,
};

// One decode the preview machinery is asked for.
struct PreviewRequest {
  enum class Kind : std::uint8_t { Media = 0, PdfPage = 2, Plugin = 4 };
  Kind kind = Kind::Media;
  std::uint16_t page = 0;
  std::uint32_t max_size = 0;  // pixels
  std::uint64_t key = 0;
  std::string path;
  bool grid = false;
  bool operator==(const PreviewRequest&) const = default;
};

inline constexpr std::uint32_t kThumbnailSize = 256;
inline constexpr std::uint32_t kLargePreviewSize = 2048;

// The thumbnail (and, when wanted, the large preview) requests of one listed
// file. Files inside archives get none, nor do plug-in types while plug-in
// previews are not allowed.
void request_item_previews(std::vector<PreviewRequest>& out, std::string_view path, PreviewSource source,
                           bool inside_archive, bool want_large, bool allow_plugins);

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
// more on each side. Pages before 0 or at or past a known count are left
// out, and so is everything but the current page of a non-PDF file whose
// page count is not known.
std::vector<std::uint32_t> pages_to_request(PageViewMode mode, std::uint32_t current, std::optional<std::uint32_t> count,
                                            bool is_pdf, const PageStrip& strip, float scroll, float view_height);

// Whether every visible item of an icon view gets a thumbnail: icons of at
// least 24 px that are not an HD level, and at most 48 items in view.
bool wants_visible_thumbnails(float icon_size, bool hd_level, std::size_t visible_items);

}  // namespace quorin::fs
