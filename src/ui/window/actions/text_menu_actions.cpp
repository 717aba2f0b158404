/*
 * Opens, runs and closes the small menu over a preview's text or sheet cells. A press is first
 * tested against what the pane's active tab shows; a hit stores the position, the kind of list and
 * the pane's id in the window's one `text_area` menu. A later press reads that state back, finds
 * the pane again and runs the chosen row. Copying goes through `text_menu_content`, which maps a
 * tab to the cache key of the text or sheet it shows, and leaves the result in
 * `pending_clipboard_text`.
 */
#include "ui/window/actions/text_menu_actions.h"

#include <optional>
#include <string>
#include <utility>

#include "preview/requests/file_kinds.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/preview/cached_preview_content.h"
#include "ui/views/info_panel/pane_preview_press.h"
#include "ui/views/preview/preview_selections.h"
#include "ui/views/preview/sheet_cell_bar.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

// The first corner may lie below or right of the last, so each axis is ordered before the test,
// both ends included: with rows 5 to 2, row 3 is inside. An unset selection contains no cell.
bool cell_inside_selection(const fs::SheetSelection& s, const GridCell& cell) {
  return s.set && cell.row >= std::min(s.first_row, s.last_row) && cell.row <= std::max(s.first_row, s.last_row) &&
         cell.column >= std::min(s.first_column, s.last_column) &&
         cell.column <= std::max(s.first_column, s.last_column);
}

void show_preview_text_menu(UiState& ui, text::FontContext& fonts, std::uint32_t pane_id, bool cells, bool selection,
                    float x, float y) {
  TextMenu& menu = ui.small_menus.text_area;
  // The lists are built on the first opening and kept for later ones.
  if (menu.items.empty() || menu.second_items.empty()) {
    SmallMenuLists lists = text_menu_items(fonts);
    menu.items = std::move(lists.first);
    menu.second_items = std::move(lists.second);
  }
  menu.open = true;
  menu.anim = 0;
  menu.anim_velocity = 0;
  menu.anchor_x = x;
  menu.anchor_y = y;
  menu.shows_second = cells;
  menu.has_selection = selection;
  menu.target_pane = pane_id;
}


void run_text_menu_row(UiState& ui, Pane& pane, bool cells, std::int32_t row) {
  CachedPreviewContent content = text_menu_content(ui);
  // The cell list only copies, so the row is not looked at. A copy that yields nothing leaves the
  // text already pending for the clipboard.
  if (cells) {
    if (auto text = copy_sheet_selection(pane, content)) ui.pending_clipboard_text = std::move(text);
    return;
  }
  switch (row) {
    case kTextMenuCopyRow:
      if (auto text = copy_text_selection(pane, content)) ui.pending_clipboard_text = std::move(text);
      return;
    case kTextMenuSelectAllRow: select_all_text(pane, content); return;
    case kTextMenuWrapRow:
      if (store::text_wrap.set(!store::text_wrap())) store::mark_settings_changed();
      return;
    default: return;
  }
}

}  // namespace

// The callbacks hold `ui` by reference, so the returned content must not outlive it. They work out
// the shown item when called, not when the content is made.
CachedPreviewContent text_menu_content(const UiState& ui, bool cell_bar_text) {
  const auto item = [&ui](const Tab& tab) { return shown_preview_item(ui, tab); };
  const auto sheet_key = [item, &ui](const Tab& tab) -> std::optional<std::uint64_t> {
    const auto shown = item(tab);
    if (!shown || !preview::is_spreadsheet_file(*shown)) return std::nullopt;
    const TabPreviewMemory* kept = tab_memory(ui.preview_memory, tab);
    // The remembered sheet counts only for the same file: if the tab's memory holds sheet 2 of
    // another path, the key is made for sheet 0.
    const std::uint32_t sheet = kept != nullptr && kept->sheet_view.path == *shown ? kept->sheet_view.sheet : 0;
    return preview::sheet_cache_key(*shown, sheet);
  };
  CachedPreviewContent::EditorSelection marked;
  if (cell_bar_text) {
    marked = [sheet_key, &ui](const Tab& tab) -> std::optional<std::string> {
      const std::optional<std::uint64_t> key = sheet_key(tab);
      // A tab without a sheet and a sheet missing from the cache both end up as `end()`, so one
      // check covers them.
      const auto found = key ? ui.preview.sheet_cache.find(*key) : ui.preview.sheet_cache.end();
      if (found == ui.preview.sheet_cache.end()) return std::nullopt;
      return marked_cell_text(tab.sheet_selection, tab.cell_text_selection, found->second);
    };
  }
  return CachedPreviewContent(
      ui.preview, ui.preview,
      [item](const Tab& tab) -> std::optional<std::uint64_t> {
        const auto shown = item(tab);
        if (!shown || !preview::is_text_file(*shown)) return std::nullopt;
        return preview::main_preview_key(*shown);
      },
      sheet_key, std::move(marked));
}

bool open_preview_text_menu(UiState& ui, text::FontContext& fonts, const PaneLayout& layout, std::uint32_t pane_id,
                            float x, float y) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  Tab& tab = active_tab(*pane);
  const std::optional<std::string> item = shown_preview_item(ui, tab);
  const std::optional<Rect> card = info_panel_rect_in_window(*pane, layout);
  if (!item || !card) return false;
  const WindowPreviewLookup previews(ui.preview);
  const PreviewPressWindow window{
      .capture = ui.pointer.capture, .labels = ui.shared_labels, .previews = previews, .memory = ui.preview_memory};
  if (preview::is_text_file(*item)) {
    if (!shown_text_point(window, tab, *item, *card, x, y)) return false;
    show_preview_text_menu(ui, fonts, pane_id, false, tab.text_selection.set, x, y);
    return true;
  }
  if (!preview::is_spreadsheet_file(*item)) return false;
  const std::optional<GridCell> cell = shown_sheet_point(window, tab, *item, *card, x, y).cell;
  if (!cell) return false;
  fs::SheetSelection& selection = tab.sheet_selection;
  // A press inside the selection keeps it, so that a range of several cells can be copied from the
  // menu.
  if (!cell_inside_selection(selection, *cell)) {
    selection = fs::SheetSelection{.first_row = cell->row,
                                   .first_column = cell->column,
                                   .last_row = cell->row,
                                   .last_column = cell->column,
                                   .set = true};
    // The marked range belonged to the text of the cell selected before, so it goes with that
    // selection.
    tab.cell_text_selection = fs::CellTextRange{};
  }
  show_preview_text_menu(ui, fonts, pane_id, true, false, x, y);
  return true;
}

bool text_menu_press(UiState& ui, float window_width, float window_height, float x, float y) {
  TextMenu& menu = ui.small_menus.text_area;
  const SmallMenuHit hit = text_menu_hit(menu, window_width, window_height, x, y);
  // The menu stays open on a press that meets its panel but no row; false tells that nothing
  // changed.
  if (hit.kind == SmallMenuHit::Kind::Panel) return false;
  if (hit.kind == SmallMenuHit::Kind::Item) {
    const bool cells = menu.shows_second;
    // Looked up again by id, because the pane may have closed since the menu opened; without a
    // stored id the focused pane is used.
    Pane* pane = find_pane_cached(ui, menu.target_pane.value_or(ui.focused_pane_id));
    // "Copy" without a selection only closes.
    if (pane != nullptr && !pane->tabs.empty() && text_menu_row_enabled(menu, hit.row)) {
      run_text_menu_row(ui, *pane, cells, hit.row);
    }
  }
  close_text_menu(menu);
  return true;
}

void close_text_menu(TextMenu& menu) {
  // The item lists stay for the next opening; only the target is dropped, so no later press acts
  // on an old pane.
  menu.open = false;
  menu.target_pane.reset();
}

}  // namespace quorin::ui
