/*
 * Resolves a window point to the folder that would receive a drop there, or to the reason why none
 * does. drop_target_at finds the pane, then splits it into tab strip and body; in the body the
 * tab's view mode decides how a folder under the point is found. Each candidate folder goes
 * through check_drop_target, the one place that compares it with the dragged paths and their
 * source folders. UiState is taken as const, so asking does not carry out the drop.
 */
#include "ui/window/drag/drop_target.h"

#include <algorithm>
#include <array>
#include <optional>

#include "fs/locations/location.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"
#include "ui/chrome/tabs/tab_strip_layout.h"

namespace quorin::ui {

namespace {

// The folders a drop back into would leave everything where it was; none
// when the source tab is gone.
std::vector<std::string> source_folders(const UiState& ui, const DragSource& source) {
  if (const auto* other = std::get_if<OtherProgramSource>(&source)) return other->folders;
  const auto& tab_source = std::get<PaneTabSource>(source);
  const Pane* pane = find_pane_cached(ui, tab_source.pane_id);
  // The tab is looked up by pane id and index at the time of the call, so the result is the
  // location it shows now. An empty list makes check_drop_target skip its came-from test.
  if (pane == nullptr || tab_source.tab_index >= pane->tabs.size()) return {};
  return {pane->tabs[tab_source.tab_index].location};
}

bool cannot_receive_files(std::string_view folder) {
  // An empty folder is refused too, which covers a tab that has no location.
  return folder.empty() || fs::is_welcome_location(folder) || fs::is_tag_location(folder) ||
         fs::is_archive_location(folder) || fs::is_preview_location(folder) || fs::is_terminal_location(folder) ||
         fs::is_sidebar_section_location(folder);
}

// Asked before the location is judged, so that preview and terminal tabs report their own reason
// instead of the general VirtualLocation.
std::optional<DropRefusal> tab_refusal(const Tab& tab) {
  if (tab.preview) return DropRefusal::PreviewTab;
  if (tab.terminal) return DropRefusal::TerminalTab;
  return std::nullopt;
}

using FolderPlace = std::optional<std::pair<std::string, DropPlace>>;

// The entry of view row `row` when it is a folder.
const fs::DirEntry* folder_entry(const Tab& tab, std::size_t row) {
  // A view row is only a position; its entry field gives the index into tab.entries. Both are
  // range-checked, and a row that fails counts as no folder.
  if (row >= tab.rows.size()) return nullptr;
  const std::size_t entry = tab.rows[row].entry;
  if (entry >= tab.entries.size() || !tab.entries[entry].is_folder) return nullptr;
  return &tab.entries[entry];
}

FolderPlace folder_row(const Tab& tab, std::optional<std::size_t> row, DropPlaceKind kind) {
  const fs::DirEntry* entry = row ? folder_entry(tab, *row) : nullptr;
  if (entry == nullptr) return std::nullopt;
  // The place keeps the view row, not the entry index.
  return std::pair{entry->path, DropPlace{kind, *row, 0}};
}

// In the columns view: a folder row of a column, else the column itself
// when it shows a folder.
FolderPlace columns_place_at(const Pane& pane, const Tab& tab, const Rect& rect, float x, float y) {
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  const ListArea list =
      split_preview_panel(tab, pane_header_metrics(pane.tab_strip_height), rect.width, rect.height, footer.band).list;
  const ColumnsBand band = columns_band(pane, list);
  // x is made relative to the list's left edge while y stays pane-local, as the band is also
  // tested with the pane-local y below.
  const ColumnsRowHit hit = columns_view_row_at(tab, x - list.left, y, band);
  if (hit.kind == ColumnsRowHit::Kind::Entry && hit.column < tab.column_rows.size() &&
      hit.index < tab.column_rows[hit.column].size()) {
    // column_rows holds entry indexes column by column: a hit on column 1, index 3 reads
    // column_rows[1][3] and then looks up that entry.
    const std::uint32_t entry = tab.column_rows[hit.column][hit.index];
    if (entry < tab.entries.size() && tab.entries[entry].is_folder) {
      return std::pair{tab.entries[entry].path, DropPlace{DropPlaceKind::ColumnsItem, hit.index, hit.column}};
    }
  }
  // A file row or blank space gets here and stands for the column around it, so the drop goes to
  // that column's folder.
  if (!band.contains_y(y)) return std::nullopt;
  const std::optional<std::size_t> column = columns_view_column_at(tab, x - list.left, band.width);
  if (!column || *column >= tab.column_paths.size()) return std::nullopt;
  std::string folder = tab.column_paths[*column];
  // A column without a path gives no place, and drop_target_at then falls back to the tab's own
  // location.
  if (folder.empty()) return std::nullopt;
  return std::pair{std::move(folder), DropPlace{DropPlaceKind::Column, *column, *column}};
}

// The folder item under the pane-local point by the tab's view mode, or
// in the columns view the column under it.
FolderPlace folder_place_at(const Pane& pane, const Tab& tab, const Rect& rect, float x, float y) {
  switch (tab.view_mode) {
    case fs::ViewMode::Details: {
      const DetailsListGeometry g = details_list_geometry(pane, rect.width, rect.height);
      // Rows are found by y alone, so the full width of a row counts as the row.
      const RowHit hit = list_row_at(tab, g, y);
      return folder_row(tab, hit.kind == RowHitKind::Item ? std::optional{hit.index} : std::nullopt,
                        DropPlaceKind::DetailsRow);
    }
    case fs::ViewMode::Icons: {
      const RowHit hit = icons_item_at(pane, rect.width, rect.height, x, y);
      return folder_row(tab, hit.kind == RowHitKind::Item ? std::optional{hit.index} : std::nullopt,
                        DropPlaceKind::IconsItem);
    }
    case fs::ViewMode::Gallery: {
      const GalleryPaneArea at = gallery_pane_area(pane, rect.width, rect.height);
      return folder_row(tab, gallery_item_at(strip_frame_of(tab, at.area, at.bottom), tab.rows.size(), x, y,
                                             tab.gallery_index),
                        DropPlaceKind::GalleryItem);
    }
    case fs::ViewMode::Columns: return columns_place_at(pane, tab, rect, x, y);
  }
  return std::nullopt;
}

}  // namespace

std::string_view drop_refusal_name(DropRefusal reason) {
  // Indexed by the numeric value of DropRefusal, so a change to the order of that enum needs the
  // same change here. Values past the eighth name give an empty view.
  static constexpr std::array<std::string_view, 8> kNames = {
      "空作用集", "不在任何面板里", "标签栏空白处", "预览页", "终端页", "虚拟位置", "拖到自己头上", "拖回原地",
  };
  const auto index = static_cast<std::size_t>(reason);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

DropTargetResult check_drop_target(std::string_view folder, std::uint32_t pane_id, DropPlace place,
                                   std::span<const std::string> source_folders, std::span<const std::string> paths) {
  // The order of the tests decides the reason reported: a folder that is both dragged and a source
  // gives OntoItself. Folders compare as plain text, so callers must spell a path the same way on
  // both sides.
  if (cannot_receive_files(folder)) return std::unexpected(DropRefusal::VirtualLocation);
  if (std::ranges::any_of(paths, [&](const std::string& p) { return p == folder; })) {
    return std::unexpected(DropRefusal::OntoItself);
  }
  // all_of is true for an empty list, so without the first test an unknown source would refuse
  // every folder. With sources /a and /b a drop on /a passes, because the items of /b would still
  // move.
  if (!source_folders.empty() &&
      std::ranges::all_of(source_folders, [&](const std::string& f) { return f == folder; })) {
    return std::unexpected(DropRefusal::BackWhereFrom);
  }
  return DropTarget{pane_id, std::string(folder), place};
}

DropTargetResult drop_target_at(const UiState& ui, const DragSource& source, std::span<const std::string> paths,
                                const PaneArea& area, float x, float y) {
  const PaneLayout layout = layout_panes(ui, area.content);
  const std::optional<PaneRect> rect = pane_at(layout, x, y);
  if (!rect) return std::unexpected(DropRefusal::NoPane);
  const Pane* pane = find_pane_cached(ui, rect->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return std::unexpected(DropRefusal::NoPane);
  const std::vector<std::string> from = source_folders(ui, source);
  const float lx = x - rect->rect.x;
  const float ly = y - rect->rect.y;

  // Both branches in here return, so a point in the strip never falls through to the folder shown
  // below it.
  if (ly < pane->tab_strip_height) {
    const std::span<const Tab> tabs = tab_strip_tabs(*pane);
    const TabStripInsets insets = pane_strip_insets(layout, *rect, area.window_width);
    const TabStripHit hit = tab_strip_hit(true, tabs, pane->active, pane->hovered_tab, lx, ly, rect->rect.width,
                                          insets.right, insets.left, pane->tab_strip_scroll);
    if (hit.kind != TabStripHitKind::tab || hit.index >= tabs.size()) {
      return std::unexpected(DropRefusal::TabStripBlank);
    }
    // The tab under the pointer is judged, which need not be the active one.
    if (const auto refusal = tab_refusal(tabs[hit.index])) return std::unexpected(*refusal);
    return check_drop_target(tabs[hit.index].location, pane->id, {DropPlaceKind::Tab, hit.index, 0}, from, paths);
  }

  const Tab& tab = active_tab(*pane);
  if (const auto refusal = tab_refusal(tab)) return std::unexpected(*refusal);
  if (const FolderPlace place = folder_place_at(*pane, tab, rect->rect, lx, ly)) {
    return check_drop_target(place->first, pane->id, place->second, from, paths);
  }
  // A file, a gap or blank space names no folder, so the active tab's location is the candidate.
  // For files let go in the tab they came from, when it shows an ordinary folder, this ends as
  // BackWhereFrom.
  return check_drop_target(tab.location, pane->id, {DropPlaceKind::PaneFolder, 0, 0}, from, paths);
}

}  // namespace quorin::ui
