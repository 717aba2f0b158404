#pragma once

#include <cstdint>
#include <string_view>

namespace quorin::fs {
struct IconKey;
}

namespace quorin::preview {

// The cache keys of decoded previews. Each starts from the file's path hash
// and is set apart per purpose by a tag: eight ASCII characters read as a
// big-endian number (the page and sheet tags end in a zero byte). Pages and
// sheets add their index times the golden-ratio constant, all wrapping.
inline constexpr std::uint64_t kThumbnailTag = 0x7468756d625f3235;  // "thumb_25"
inline constexpr std::uint64_t kPdfThumbTag = 0x5044465f74686d62;   // "PDF_thmb"
inline constexpr std::uint64_t kPdfPageTag = 0x5044465f70675f00;    // "PDF_pg_"
inline constexpr std::uint64_t kPluginPageTag = 0x504c475f70675f00; // "PLG_pg_"
inline constexpr std::uint64_t kSheetTag = 0x53484545545f6b00;      // "SHEET_k"
inline constexpr std::uint64_t kLargeIconTag = 0x6c6172675f69636e;  // "larg_icn"
inline constexpr std::uint64_t kIndexStep = 0x9e3779b97f4a7c15;

// The shown item of an image, text or plug-in preview.
std::uint64_t main_preview_key(std::string_view path);
std::uint64_t thumbnail_key(std::string_view path);
std::uint64_t pdf_thumbnail_key(std::string_view path);
// A page of a paged preview; a non-PDF file's page 0 is its main key.
std::uint64_t preview_page_key(std::string_view path, std::uint16_t page, bool is_pdf);
std::uint64_t sheet_cache_key(std::string_view path, std::uint64_t sheet);
// The large picture of a file-type icon rendered `px` pixels square: its
// icon key record's hash, set apart per size like a page.
std::uint64_t icon_texture_key(const fs::IconKey& icon, std::uint32_t px);

}  // namespace quorin::preview
