/*
 * Decides which folder dragged files would land in at a pointer position, or why they are refused.
 * drop_target_at finds the pane, then picks a candidate: the tab under the pointer, a folder row
 * of the details view, or else the folder the active tab shows. check_drop_target then applies the
 * rules shared by all three and builds the DropTarget. The UI state is only read here; carrying
 * out the drop is left to the caller.
 */
#include "ui/drag/drop_target.h"

#include <algorithm>
#include <array>
#include <optional>

#include "fs/locations/location.h"
#include "ui/details/details_list_geometry.h"
#include "ui/panes/pane.h"
#include "ui/panes/pane_hit.h"
#include "ui/panes/pane_press.h"
#include "ui/tabs/tab_strip_layout.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

// The folders a drop back into would leave everything where it was; none
// when the source tab is gone.
std::vector<std::string> source_folders(const UiState& ui, const DragSource& source) {
  // Another program's drag brings its own folder list. A pane drag names a tab by index, which is
  // looked up afresh on each call and may be out of range by now.
  if (const auto* other = std::get_if<OtherProgramSource>(&source)) return other->folders;
  const auto& tab_source = std::get<PaneTabSource>(source);
  const Pane* pane = find_pane_cached(ui, tab_source.pane_id);
  if (pane == nullptr || tab_source.tab_index >= pane->tabs.size()) return {};
  return {pane->tabs[tab_source.tab_index].location};
}

// Empty text counts as unable to receive, so a tab without a location is refused like the special
// ones.
bool cannot_receive_files(std::string_view folder) {
  return folder.empty() || fs::is_welcome_location(folder) || fs::is_tag_location(folder) ||
         fs::is_archive_location(folder) || fs::is_preview_location(folder) || fs::is_terminal_location(folder) ||
         fs::is_sidebar_section_location(folder);
}

// Asked before the location is looked at, so the refusal names the kind of tab instead of a
// virtual location.
std::optional<DropRefusal> tab_refusal(const fs::FileTab& tab) {
  if (tab.preview) return DropRefusal::PreviewTab;
  if (tab.terminal) return DropRefusal::TerminalTab;
  return std::nullopt;
}

// The folder row of the details view under pane-local y, if any.
std::optional<std::pair<std::string, std::size_t>> folder_row_at(const Pane& pane, const fs::FileTab& tab,
                                                                 const Rect& rect, float local_y) {
  // In the other view modes no single row is a target, and the drop falls to the tab's own folder.
  if (tab.view_mode != fs::ViewMode::Details) return std::nullopt;
  const DetailsListGeometry g = details_list_geometry(pane, rect.width, rect.height);
  const RowHit hit = list_row_at(tab, g, local_y);
  // Two numberings meet here: the hit gives a row, and that row gives an index into entries. Both
  // are bounds-checked, and the row index is the one returned, since the drop place refers to
  // rows.
  if (hit.kind != RowHitKind::Item || hit.index >= tab.rows.size()) return std::nullopt;
  const std::size_t entry = tab.rows[hit.index].entry;
  if (entry >= tab.entries.size() || !tab.entries[entry].is_folder) return std::nullopt;
  return std::pair{tab.entries[entry].path, hit.index};
}

}  // namespace

// The enum's numeric value indexes the table, so the order of the names must follow DropRefusal. A
// value past the eighth name gives an empty view.
std::string_view drop_refusal_name(DropRefusal reason) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "空作用集", "不在任何面板里", "标签栏空白处", "预览页", "终端页", "虚拟位置", "拖到自己头上", "拖回原地",
  };
  const auto index = static_cast<std::size_t>(reason);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

// The order of the checks decides which reason is reported when several apply. Folders are
// compared as exact text, so both sides must be spelled the same way. With sources "/a" and "/b",
// a drop on "/a" is allowed, because the items from "/b" would still go somewhere new; with "/a"
// alone it is refused.
DropTargetResult check_drop_target(std::string_view folder, std::uint32_t pane_id, DropPlace place,
                                   std::span<const std::string> source_folders, std::span<const std::string> paths) {
  if (cannot_receive_files(folder)) return std::unexpected(DropRefusal::VirtualLocation);
  if (std::ranges::any_of(paths, [&](const std::string& p) { return p == folder; })) {
    return std::unexpected(DropRefusal::OntoItself);
  }
  // all_of is true for an empty range, so without the emptiness test a drag whose source is
  // unknown would be refused over any folder.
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
  // From here on positions are relative to the pane's top left corner, as the strip and row hit
  // tests expect.
  const float lx = x - rect->rect.x;
  const float ly = y - rect->rect.y;

  // The strip settles the matter by itself: a point in it that hits no tab is refused and does not
  // fall through to the folder below.
  if (ly < pane->tab_strip_height) {
    const std::span<const fs::FileTab> tabs = tab_strip_tabs(*pane);
    const TabStripInsets insets = pane_strip_insets(layout, *rect, area.window_width);
    const TabStripHit hit = tab_strip_hit(true, tabs, pane->active, pane->hovered_tab, lx, ly, rect->rect.width,
                                          insets.right, insets.left, pane->tab_strip_scroll);
    if (hit.kind != TabStripHitKind::tab || hit.index >= tabs.size()) {
      return std::unexpected(DropRefusal::TabStripBlank);
    }
    if (const auto refusal = tab_refusal(tabs[hit.index])) return std::unexpected(*refusal);
    return check_drop_target(tabs[hit.index].location, pane->id, {DropPlaceKind::Tab, hit.index, 0}, from, paths);
  }

  const fs::FileTab& tab = active_tab(*pane);
  if (const auto refusal = tab_refusal(tab)) return std::unexpected(*refusal);
  // A file's row or blank space gives no row here, so the drop goes to the folder the tab shows.
  if (const auto row = folder_row_at(*pane, tab, rect->rect, ly)) {
    return check_drop_target(row->first, pane->id, {DropPlaceKind::DetailsRow, row->second, 0}, from, paths);
  }
  return check_drop_target(tab.location, pane->id, {DropPlaceKind::PaneFolder, 0, 0}, from, paths);
}

}  // namespace quorin::ui
