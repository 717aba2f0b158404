/*
 * Answers what is ready to draw for a file by deriving a cache key from its path and reading the
 * window's preview tables under that key. Picture lookups share texture(), which returns the key
 * and size, not pixels. The path goes along with the key because two paths can hash to the same
 * key. The object keeps only a reference to the state, which must outlive it.
 */
#include "ui/views/preview/preview_lookup.h"

#include "fs/locations/path_hash.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/image_records.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"

namespace quorin::ui {

std::optional<PreviewTexture> WindowPreviewLookup::texture(std::uint64_t key, std::string_view path) const {
  const std::optional<preview::ImageSize> size = preview::shown_image(state_, key, path);
  if (!size) return std::nullopt;
  return PreviewTexture{key, size->width, size->height};
}

// A recorded failure counts only if the key belongs to this path, so a file does not inherit the
// failure of another with the same key.
bool WindowPreviewLookup::failed(std::uint64_t key, std::string_view path) const {
  return state_.image_failed.contains(key) && preview::key_belongs_to(state_, key, path);
}

std::optional<PreviewTexture> WindowPreviewLookup::preview_image(std::string_view path) const {
  if (!preview::is_media_or_previewable(path)) return std::nullopt;
  return texture(preview::main_preview_key(path), path);
}

std::optional<PreviewTexture> WindowPreviewLookup::thumbnail(std::string_view path) const {
  if (!preview::is_media_or_previewable(path)) return std::nullopt;
  return texture(preview::thumbnail_key(path), path);
}

std::optional<PreviewTexture> WindowPreviewLookup::icon_texture(const fs::IconKey& icon, std::uint32_t px) const {
  const std::uint64_t key = preview::icon_texture_key(icon, px);
  // An icon has no file path to check ownership with, so the size table is read directly instead
  // of through texture().
  const auto found = state_.image_sizes.find(key);
  // A key some file's decode owns holds that file's picture, not the icon.
  if (found == state_.image_sizes.end() || state_.key_owners.contains(key)) return std::nullopt;
  return PreviewTexture{key, found->second.width, found->second.height};
}

const preview::TextPreview* WindowPreviewLookup::text_preview(std::string_view path) const {
  if (!preview::is_text_file(path)) return nullptr;
  return preview::shown_text(state_, preview::main_preview_key(path), path);
}

const preview::SheetPreview* WindowPreviewLookup::sheet_preview(std::string_view path, std::uint64_t sheet) const {
  if (!preview::is_spreadsheet_file(path)) return nullptr;
  // The sheet number is part of the key, so each sheet is looked up separately.
  return preview::shown_sheet(state_, preview::sheet_cache_key(path, sheet), path);
}

std::optional<PreviewTexture> WindowPreviewLookup::page_texture(std::string_view path, std::uint16_t page) const {
  if (!preview::is_pdf_or_previewable(path)) return std::nullopt;
  // Both PDFs and other paged previews get this far; the last argument tells the key function
  // which of them this is.
  return texture(preview::preview_page_key(path, page, preview::is_pdf_file(path)), path);
}

std::optional<PreviewTexture> WindowPreviewLookup::pdf_thumbnail(std::string_view path) const {
  if (!preview::is_pdf_file(path)) return std::nullopt;
  return texture(preview::pdf_thumbnail_key(path), path);
}

std::optional<std::uint16_t> WindowPreviewLookup::page_count(std::string_view path) const {
  return preview::cached_page_count(state_, path);
}

bool WindowPreviewLookup::no_preview(std::string_view path) const {
  // These kinds are answered before the failure tables are read, so a failed picture never marks
  // them as having no preview.
  if (preview::is_text_file(path) || preview::is_spreadsheet_file(path) || preview::is_pdf_file(path)) return false;
  if (!preview::is_media_or_previewable(path)) return true;
  // One failure is enough, even if the other picture is present.
  return failed(preview::main_preview_key(path), path) || failed(preview::thumbnail_key(path), path);
}

std::optional<std::string_view> WindowPreviewLookup::failure_text(std::string_view path) const {
  // The main picture's message wins over the thumbnail's. A message whose key belongs to another
  // path is passed over and the next key is tried. The view returned refers to the table's entry,
  // so it should not be kept across changes to the state.
  for (const std::uint64_t key : {preview::main_preview_key(path), preview::thumbnail_key(path)}) {
    const auto found = state_.image_messages.find(key);
    if (found != state_.image_messages.end() && preview::key_belongs_to(state_, key, path)) return found->second;
  }
  return std::nullopt;
}

std::optional<PreviewTexture> WindowPreviewLookup::thumbnail_or_pdf_thumbnail(std::string_view path) const {
  if (auto found = thumbnail(path)) return found;
  return pdf_thumbnail(path);
}

// Pages count from 0, so a file without a picture of its own falls back to its first page.
std::optional<PreviewTexture> WindowPreviewLookup::image_or_first_page(std::string_view path) const {
  if (auto found = preview_image(path)) return found;
  return page_texture(path, 0);
}

}  // namespace quorin::ui
