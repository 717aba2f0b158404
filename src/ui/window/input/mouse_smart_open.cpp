/*
 * Turns a middle click into opening a folder as a new tab or closing the tab under the pointer.
 * The layers are tried from the top down: the open bookmarks pop-up, the layers that block the
 * press, the activity panel, the pane headers and last the general click target. A layer that
 * returns an empty optional passes the press on, while one that returns a bool has settled it. New
 * tabs go to the focused pane, so the header and body paths move the focus to the pane under the
 * pointer before they open anything.
 */
#include "ui/window/input/mouse_smart_open.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/input/activity_panel_press.h"
#include "ui/window/geometry/context_click_target.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/state/palette_shown.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

namespace cc = context_click;

// Layers that keep the middle button from reaching what lies beneath.
bool smart_open_blocked(const UiState& ui) {
  // The history dropdown's open flag lives on each pane, so the whole pane tree is searched. The
  // bookmarks pop-up is missing from this list because mouse_smart_open deals with it before
  // asking.
  const bool any_history = first_pane_where(ui.pane_root, [](const Pane& pane) { return pane.history_open; }) != nullptr;
  return palette_shown(ui) || ui.context_menu.open || ui.small_menus.drop_confirm.open || ui.confirm_dialog.open ||
         ui.bookmark_form.open || ui.folder_picker.open || ui.paste_conflict_dialog.open ||
         ui.archive_password_dialog.open || ui.hide_pattern_dialog.open ||
         ui.layout_template_dialog.open || any_history || ui.follow_menu.open ||
         ui.inline_rename.has_value() || ui.batch_rename.has_value();
}

bool open_in_new_tab(const WindowContext& w, std::string location) {
  // The target pane is read from the focus at the time of the call, so a caller that means a
  // particular pane must set focused_pane_id first.
  return open_paths_in_focused_pane(window_panes(w.ui), w.tabs, {fs::Location(std::move(location))});
}

// A bookmark row of the open pop-up opens behind it; the pop-up stays and
// takes the press whatever lies under the pointer.
void bookmarks_popup_smart_open(const WindowContext& w, float x, float y) {
  const BookmarksPopup& popup = w.ui.bookmarks_popup;
  // While the pop-up holds a rename, the press opens nothing, yet mouse_smart_open still reports
  // it as taken.
  if (popup.rename) return;
  const auto [width, height] = logical_window_size(w);
  const BookmarksPopupHit hit =
      bookmarks_popup_hit_test(popup, static_cast<float>(width), static_cast<float>(height), x, y);
  if (hit.part != BookmarksPopupPart::Row) return;
  if (std::optional<std::string> path = bookmarks_popup_row_path(popup, hit.row)) open_in_new_tab(w, std::move(*path));
}

// The location a navigation element of a pane's header stands for: the
// back and forward targets, the parent (not inside an archive), a history
// or sub-folder row.
std::optional<std::string> header_location(const Pane& pane, const HeaderHit& hit) {
  const fs::FileTab& tab = active_tab(pane);
  switch (hit.element) {
    case HeaderElement::Back:
      // An index equal to the list's size is accepted, since the slot before it still exists: with
      // 3 entries, index 3 gives history[2], while 0 and 4 give nothing.
      if (tab.history_index == 0 || tab.history_index > tab.history.size()) return std::nullopt;
      return tab.history[tab.history_index - 1];
    case HeaderElement::Forward:
      // Adding to the index rather than subtracting from the size keeps an empty history from
      // wrapping round. With 3 entries, index 1 gives history[2] and index 2 gives nothing.
      if (tab.history_index + 1 >= tab.history.size()) return std::nullopt;
      return tab.history[tab.history_index + 1];
    case HeaderElement::Up: {
      if (fs::is_archive_location(tab.location)) return std::nullopt;
      const std::optional<fs::Location> parent = fs::parent_location(tab);
      return parent ? std::optional<std::string>(*parent) : std::nullopt;
    }
    case HeaderElement::HistoryRow:
      // The payload is compared with the list at its full width before it is narrowed to an index.
      if (hit.payload >= tab.history.size()) return std::nullopt;
      return tab.history[static_cast<std::size_t>(hit.payload)];
    case HeaderElement::Breadcrumb:
      if (hit.payload >= tab.breadcrumb_parts.size()) return std::nullopt;
      return tab.breadcrumb_parts[static_cast<std::size_t>(hit.payload)];
    case HeaderElement::SubfolderRow:
      // The dropdown is tested first, because its rows can be read only while it exists.
      if (!pane.subfolder_dropdown || hit.payload >= pane.subfolder_dropdown->rows.size()) return std::nullopt;
      return pane.subfolder_dropdown->rows[static_cast<std::size_t>(hit.payload)].path;
    // Elements that stand for no location give nothing, which lets the press go on to the general
    // click target.
    default: return std::nullopt;
  }
}

// A navigation element of the pane under the pointer opens its location as
// a new tab of that pane, which takes the focus.
std::optional<bool> header_smart_open(const WindowContext& w, float x, float y) {
  const PaneLayout layout = layout_panes(w.ui, window_pane_area(w).content);
  const std::optional<PaneRect> rect = pane_at(layout, x, y);
  if (!rect) return std::nullopt;
  Pane* pane = find_pane_cached(w.ui, rect->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return std::nullopt;
  // The hit test works in the pane's own coordinates: a pointer at x 500 over a pane starting at
  // 300 is passed as 200.
  const HeaderHit hit = pane_header_hit(*pane, x - rect->rect.x, y - rect->rect.y, rect->rect.width);
  // The location is held as a string of its own, so it outlives the sub-folder rows that are
  // dropped below before the tab opens.
  std::optional<std::string> location = header_location(*pane, hit);
  if (!location) return std::nullopt;
  w.ui.focused_pane_id = pane->id;
  close_history_dropdown(*pane);
  pane->subfolder_dropdown.reset();
  return open_in_new_tab(w, std::move(*location));
}

// The folder under the pointer in a pane's view (the hovered row; in the
// columns view the hovered entry). A file opens nothing: nothing here
// stands for another file.
std::optional<std::string> hovered_folder(const Tab& tab) {
  // Both branches end in an index into tab.entries, which differs from the position on screen: in
  // the columns view a hover on column 1, row 4 reads column_rows[1][4], and if that holds 17 the
  // folder is entries[17]. Each position is checked against its list first, so a hover mark past
  // the end yields nothing.
  std::optional<std::uint32_t> entry;
  if (tab.view_mode == fs::ViewMode::Columns) {
    if (const auto& cell = tab.hover_marks.columns_entry;
        cell && cell->column < tab.column_rows.size() && cell->row < tab.column_rows[cell->column].size()) {
      entry = tab.column_rows[cell->column][cell->row];
    }
  } else if (tab.hovered_row && *tab.hovered_row < tab.rows.size()) {
    entry = tab.rows[*tab.hovered_row].entry;
  }
  if (!entry || *entry >= tab.entries.size() || !tab.entries[*entry].is_folder) return std::nullopt;
  return fs::entry_real_path(tab.entries[*entry]);
}

// Visitor for the click target: one overload for each kind that the middle button acts on, each
// returning whether something changed.
struct TargetOpener {
  const WindowContext& w;

  bool operator()(const cc::QuickBarPath& target) const {
    // A quick-bar item of another kind makes get_if return null, and the press then does nothing.
    const auto* bookmark = std::get_if<store::QuickBarBookmark>(&w.ui.quick_bar.items[target.cell]);
    return bookmark != nullptr && open_in_new_tab(w, bookmark->path);
  }
  bool operator()(const cc::PathMenu& target) const { return open_in_new_tab(w, target.path); }
  bool operator()(const cc::FilterHit& target) const { return target.is_folder && open_in_new_tab(w, target.path); }
  bool operator()(const cc::Tab& target) const {
    return close_tab_at(window_panes(w.ui), target.pane_id, target.index, w.tabs);
  }
  bool operator()(const cc::Body& target) const {
    const Pane* pane = find_pane_cached(w.ui, target.pane_id);
    if (pane == nullptr || pane->tabs.empty()) return false;
    // The folder is looked up before the focus moves, so a press on a file or on empty space
    // leaves the focused pane as it was.
    std::optional<std::string> folder = hovered_folder(active_tab(*pane));
    if (!folder) return false;
    w.ui.focused_pane_id = target.pane_id;
    return open_in_new_tab(w, std::move(*folder));
  }
  // Catches the remaining target kinds. The overloads above win for their own types because a
  // plain function is preferred to an equally good template.
  template <typename Other>
  bool operator()(const Other&) const {
    return false;
  }
};

}  // namespace

bool mouse_smart_open(const WindowContext& w) {
  UiState& ui = w.ui;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  // Must come before the blocking test, which does not know this pop-up; otherwise the press would
  // reach what lies beneath it.
  if (ui.bookmarks_popup.open) {
    bookmarks_popup_smart_open(w, x, y);
    return true;
  }
  if (smart_open_blocked(ui)) return false;
  ui.pointer.delayed_folder_press.reset();
  const PaneArea area = window_pane_area(w);
  const ActivityWindow activity{static_cast<float>(area.window_width), static_cast<float>(area.window_height),
                                quick_bar_row_height()};
  // The result is carried to every return below, since the panel may have closed even when the
  // press then opens nothing.
  bool changed = activity_auto_close_press(ui.activity, ui.activity_panel_open, activity, x, y);
  // A value of false still ends the press here: the panel took it but nothing changed.
  if (const std::optional<bool> taken = activity_panel_press(ui, w.tabs, activity, x, y, true, &w.fonts)) {
    return changed || *taken;
  }
  if (const std::optional<bool> opened = header_smart_open(w, x, y)) return changed || *opened;
  const TopBandGeometry top_band{.width = static_cast<float>(area.window_width), .row_height = quick_bar_row_height()};
  // The visit stands on the left of the || on purpose: with `changed` first, an auto-closed panel
  // would short-circuit the expression and the target would never be opened.
  return std::visit(TargetOpener{w}, context_click_target(ui, area, top_band, x, y)) || changed;
}

}  // namespace quorin::ui
