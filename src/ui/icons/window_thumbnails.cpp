/*
 * Builds a callable that maps an item's index to the key and pixel size of its uploaded thumbnail,
 * or to nothing.
 */
#include "ui/icons/window_thumbnails.h"

#include "preview/file_kinds.h"
#include "preview/preview_keys.h"

namespace quorin::ui {

ThumbnailLookup window_thumbnails(const preview::PreviewState& previews, const fs::FileTab& tab) {
  // With no textures at all an empty callable is returned, so callers must test it before calling.
  if (previews.image_sizes.empty()) return {};
  // Both arguments are captured by reference and must outlive the returned callable.
  return [&previews, &tab](std::size_t entry) -> std::optional<ReadyThumbnail> {
    if (entry >= tab.entries.size() || tab.entries[entry].is_folder) return std::nullopt;
    const std::string& path = tab.entries[entry].path;
    // A PDF's thumbnail is its first page, kept apart from its page keys.
    const std::uint64_t key = preview::is_pdf_file(path) ? preview::pdf_thumbnail_key(path) : preview::thumbnail_key(path);
    const auto found = previews.image_sizes.find(key);
    if (found == previews.image_sizes.end()) return std::nullopt;
    return ReadyThumbnail{key, static_cast<float>(found->second.width), static_cast<float>(found->second.height)};
  };
}

}  // namespace quorin::ui
