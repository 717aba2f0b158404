/*
 * Small helpers on the tab record: they append to its change list, classify its location, find the
 * entry behind a row and copy out its view settings. The note functions push to the back of
 * tab.changes, so the view reads the changes in the order they happened. The lookups leave the tab
 * untouched.
 */
#include "fs/tabs/file_tab.h"

#include <utility>

namespace quorin::fs {

void note_change(FileTab& tab, TabChange::Kind kind, std::size_t at, std::size_t row) {
  TabChange change;
  change.kind = kind;
  change.at = at;
  change.row = row;
  tab.changes.push_back(std::move(change));
}

void note_zoom_scaled(FileTab& tab, float ratio) {
  TabChange change;
  change.kind = TabChange::Kind::ZoomScaled;
  change.ratio = ratio;
  tab.changes.push_back(std::move(change));
}

void note_cursor_placed(FileTab& tab, std::string path) {
  TabChange change;
  change.kind = TabChange::Kind::CursorPlaced;
  change.path = std::move(path);
  tab.changes.push_back(std::move(change));
}

bool is_folder_tab(const FileTab& tab) {
  // Only these three are ruled out; is_browsable_folder is stricter and also turns down welcome,
  // device and terminal locations.
  return !tab.location.empty() && !is_preview_location(tab.location) && !is_sidebar_section_location(tab.location);
}

std::optional<std::string> entry_path_at_row(const FileTab& tab, std::size_t row) {
  // The second test matters between set_entries and the row rebuild, when rows may still hold
  // indices into the previous, longer entries.
  if (row >= tab.rows.size() || tab.rows[row].entry >= tab.entries.size()) return std::nullopt;
  return tab.entries[tab.rows[row].entry].path;
}

FolderView capture_view(const FileTab& tab) {
  // Designated initialisers have to follow FolderView's declaration order, so a new setting goes
  // in at its declared place.
  return FolderView{
      .icon_level = tab.icon_level,
      .gallery_strip_size = tab.gallery_strip_size,
      .gallery_panel_width = tab.gallery_panel_width,
      .preview_size = tab.preview_size,
      .info_strip_height = tab.info_strip_height,
      .zoom_percent = tab.zoom_percent,
      .sort_key = tab.sort_key,
      .group_by = tab.group_by,
      .view_mode = tab.view_mode,
      .view_variant = tab.view_variant,
      .gallery_strip_side = tab.gallery_strip_side,
      .gallery_details_side = tab.gallery_details_side,
      .preview_side = tab.preview_side,
      .placement = tab.placement,
      .sort_ascending = tab.sort_ascending,
      .gallery_strip_sliding = tab.gallery_strip_sliding,
      .gallery_details_hidden = tab.gallery_details_hidden,
      .preview_hidden = tab.preview_hidden,
      .column_preview_hidden = tab.column_preview_hidden,
      .info_strip_hidden = tab.info_strip_hidden,
  };
}

}  // namespace quorin::fs
