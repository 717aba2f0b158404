/*
 * Answers, by asking a `PreviewLookup`, whether a path has a picture to draw and whether the
 * preview area holds anything to act on. The second question starts with the first and then widens
 * it for the gallery view.
 */
#include "ui/views/preview/preview_readiness.h"

#include <cstddef>
#include <optional>

#include "preview/requests/file_kinds.h"
#include "ui/views/file_view/gallery_position.h"

namespace quorin::ui {

bool preview_image_ready(const PreviewLookup& ready, const Tab& tab, std::string_view path) {
  if (ready.preview_image(path)) return true;
  if (!preview::is_pdf_or_previewable(path)) return false;
  // Page 0 stands in while the current page has no texture, so turning a page doesn't make the
  // picture count as missing.
  return ready.page_texture(path, tab.current_page).has_value() || ready.page_texture(path, 0).has_value();
}

bool preview_has_content(const PreviewLookup& ready, const Tab& tab, std::string_view path) {
  if (preview_image_ready(ready, tab, path)) return true;
  if (tab.view_mode != fs::ViewMode::Gallery) return false;
  const std::optional<std::size_t> entry = current_entry_index(tab);
  if (entry && *entry < tab.entries.size() && tab.entries[*entry].is_folder) return true;
  return !preview::is_media_file(path) && !preview::is_pdf_file(path) && !preview::is_text_file(path);
}

}  // namespace quorin::ui
