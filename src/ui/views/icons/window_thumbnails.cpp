/*
 * Turns textures found by the preview lookup into the thumbnail form the icon painters take, and
 * picks the size for large icons.
 */
#include "ui/views/icons/window_thumbnails.h"

namespace quorin::ui {

ThumbnailLookup window_thumbnails(const PreviewLookup& previews, const Tab& tab) {
  // The lookup holds references to `previews` and `tab`, so it must not be used after either is
  // gone. Folders and entries past the end get no thumbnail.
  return [&previews, &tab](std::size_t entry) -> std::optional<ReadyThumbnail> {
    if (entry >= tab.entries.size() || tab.entries[entry].is_folder) return std::nullopt;
    // A PDF's thumbnail is its first page, kept apart from its page keys.
    const std::optional<PreviewTexture> found = previews.thumbnail_or_pdf_thumbnail(tab.entries[entry].path);
    if (!found) return std::nullopt;
    return ready_thumbnail(*found);
  };
}

ReadyThumbnail ready_thumbnail(const PreviewTexture& texture) {
  return ReadyThumbnail{texture.key, static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

std::uint32_t large_icon_px(float drawn) {
  // A width of 256 gives 256, 300 gives 512 and 600 gives 1024.
  if (!(drawn > 256.0F)) return 256;
  return drawn > 512.0F ? 1024 : 512;
}

std::optional<ReadyThumbnail> icon_texture(const PreviewLookup& previews, const fs::IconKey& icon,
                                           std::uint32_t px) {
  const std::optional<PreviewTexture> found = previews.icon_texture(icon, px);
  if (!found) return std::nullopt;
  return ready_thumbnail(*found);
}

}  // namespace quorin::ui
