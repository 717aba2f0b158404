/*
 * Derives every preview key from a 64-bit hash and a tag per purpose, so one file's thumbnail,
 * pages and sheets get separate cache entries.
 */
#include "preview/requests/preview_keys.h"

#include "fs/listing/icon_key.h"
#include "fs/locations/path_hash.h"

namespace quorin::preview {

std::uint64_t main_preview_key(std::string_view path) { return fs::path_hash(path); }
std::uint64_t thumbnail_key(std::string_view path) { return fs::path_hash(path) ^ kThumbnailTag; }
std::uint64_t pdf_thumbnail_key(std::string_view path) { return fs::path_hash(path) ^ kPdfThumbTag; }

std::uint64_t preview_page_key(std::string_view path, std::uint16_t page, bool is_pdf) {
  const std::uint64_t h = fs::path_hash(path);
  const std::uint64_t step = std::uint64_t{page} * kIndexStep;
  if (is_pdf) return h ^ kPdfPageTag ^ step;
  // Page 0 equals main_preview_key, so both names find one texture; page 1 is h ^ kPluginPageTag ^
  // kIndexStep.
  return page == 0 ? h : h ^ kPluginPageTag ^ step;
}

std::uint64_t sheet_cache_key(std::string_view path, std::uint64_t sheet) {
  return fs::path_hash(path) ^ kSheetTag ^ (sheet * kIndexStep);
}

std::uint64_t icon_texture_key(const fs::IconKey& icon, std::uint32_t px) {
  // The size step is added, not XORed as for pages.
  return (fs::IconKeyHash{}(icon) ^ kLargeIconTag) + px * kIndexStep;
}

}  // namespace quorin::preview
