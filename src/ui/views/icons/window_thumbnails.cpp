#include "ui/views/icons/window_thumbnails.h"

#include "preview/requests/file_kinds.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"

namespace quorin::ui {

namespace {

std::optional<ReadyThumbnail> ready_thumbnail(std::uint64_t key, const preview::ImageSize& size) {
  return ReadyThumbnail{key, static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace

ThumbnailLookup window_thumbnails(const preview::PreviewState& previews, const Tab& tab) {
  if (previews.image_sizes.empty()) return {};
  return [&previews, &tab](std::size_t entry) -> std::optional<ReadyThumbnail> {
    if (entry >= tab.entries.size() || tab.entries[entry].is_folder) return std::nullopt;
    const std::string& path = tab.entries[entry].path;
    // A PDF's thumbnail is its first page, kept apart from its page keys.
    const std::uint64_t key = preview::is_pdf_file(path) ? preview::pdf_thumbnail_key(path) : preview::thumbnail_key(path);
    const std::optional<preview::ImageSize> found = preview::shown_image(previews, key, path);
    if (!found) return std::nullopt;
    return ready_thumbnail(key, *found);
  };
}

std::uint32_t large_icon_px(float drawn) {
  if (!(drawn > 256.0F)) return 256;
  return drawn > 512.0F ? 1024 : 512;
}

std::optional<ReadyThumbnail> icon_texture(const preview::PreviewState& previews, const fs::IconKey& icon,
                                           std::uint32_t px) {
  const std::uint64_t key = preview::icon_texture_key(icon, px);
  const auto found = previews.image_sizes.find(key);
  // A key some file's decode owns holds that file's picture, not the icon.
  if (found == previews.image_sizes.end() || previews.key_owners.contains(key)) return std::nullopt;
  return ready_thumbnail(key, found->second);
}

}  // namespace quorin::ui
