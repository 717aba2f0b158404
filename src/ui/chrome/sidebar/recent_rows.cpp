/*
 * Turns the recent folders into sidebar rows and keeps them in step with the shared list. A
 * generation counter noted at each rebuild lets the refresh return early; removing an entry
 * changes the shared list first and then rebuilds, so the rows are not edited in place.
 */
#include "ui/chrome/sidebar/recent_rows.h"

#include "fs/listing/icon_key.h"
#include "fs/locations/location.h"
#include "store/recents/recent_folders.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

std::vector<SidebarRow> recent_section_rows(text::FontContext& fonts, std::span<const std::string> folders,
                                            const Sidebar& s, fs::DirTree* tree) {
  std::vector<SidebarRow> rows;
  for (const std::string& path : folders) {
    SidebarRow row{.label = text::shape_ui_label(fonts, place_label(path)), .path = path};
    // Shares are tested first, so no icon is looked up for their paths.
    if (fs::is_share_path(path)) {
      row.glyph = 3;
    } else if (const SidebarRow* volume = store::flat_folder_icons() ? nullptr : find_volume_row(s.sections, path)) {
      row.icon = volume->icon;
    } else {
      // A folder that is no place or volume shows the theme's folder icon
      // rather than an empty space before its name.
      row.icon = fs::file_icon_key(path, true);
    }
    rows.push_back(std::move(row));
    attach_tree_if_any(rows, tree, fonts, s, SidebarSectionKind::Recents);
  }
  return rows;
}

void rebuild_recent_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree) {
  // The counter is read first: a visit made meanwhile rebuilds once more.
  s.seen.recents_generation = store::recents_generation();
  const auto section = section_index_of(s, SidebarSectionKind::Recents);
  if (!section) return;
  const std::vector<std::string> folders = store::top_recent_folders();
  s.sections[*section].rows = recent_section_rows(fonts, folders, s, tree);
}

void refresh_recent_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree) {
  if (s.seen.recents_generation == store::recents_generation()) return;
  rebuild_recent_rows(s, fonts, tree);
}

bool remove_recent_row(Sidebar& s, text::FontContext& fonts, std::size_t section, std::size_t row,
                       fs::DirTree* tree) {
  if (section >= s.sections.size() || s.sections[section].kind != SidebarSectionKind::Recents) return false;
  const std::vector<SidebarRow>& rows = s.sections[section].rows;
  // Child rows come from the folder tree and have no entry of their own in the recent list.
  if (row >= rows.size() || rows[row].tree_kind == TreePayloadKind::Child) return false;
  const std::string path = rows[row].path;
  // When the list did not hold the path, the rows stay as they are.
  if (!store::remove_recent_folder(path)) return false;
  // This replaces the vector `rows` refers to, so neither it nor a reference into it may be used
  // afterwards.
  rebuild_recent_rows(s, fonts, tree);
  return true;
}

}  // namespace quorin::ui
