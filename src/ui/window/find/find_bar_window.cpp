/*
 * Ties a window's single find bar to the preview it was opened over, searches that preview and
 * scrolls it to the current match. focus_find_bar records the pane, the path and whether it is a
 * sheet; find_bar_search compares that record with what the pane shows now, closes the bar on a
 * mismatch and otherwise hands the cached lines or rows to the matcher. Scroll offsets and the
 * sheet number live in ui.preview_memory under the tab id and count only while the path stored
 * beside them is the searched one.
 */
#include "ui/window/find/find_bar_window.h"

#include <algorithm>
#include <cmath>

#include "base/utf8_iter.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/preview_keys.h"
#include "preview/text/text_view_rows.h"
#include "store/settings/look_settings.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/views/preview/text_card_layout.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/geometry/card_field_anchor.h"
#include "ui/window/state/palette_shown.h"

namespace quorin::ui {

namespace {

// The pane's active tab and the item it previews.
struct Shown {
  // Borrowed pointers into the pane tree: they hold only until panes or tabs change, so callers
  // look them up anew instead of keeping a Shown.
  Pane* pane = nullptr;
  Tab* tab = nullptr;
  std::string item;
};

std::optional<Shown> shown_on(UiState& ui, std::uint32_t pane_id) {
  Pane* pane = find_pane_cached(ui, pane_id);
  // The test for no tabs must come before active_tab, which needs one to return.
  if (pane == nullptr || pane->tabs.empty()) return std::nullopt;
  Tab& tab = active_tab(*pane);
  std::optional<std::string> item = shown_preview_item(ui, tab);
  if (!item) return std::nullopt;
  return Shown{pane, &tab, std::move(*item)};
}

// Null while the text is not in the cache. The pointer leads into the cache entry, so it must not
// outlive it.
const preview::TextPreview* text_of(const UiState& ui, const std::string& path) {
  const auto it = ui.preview.text_cache.find(preview::main_preview_key(path));
  return it == ui.preview.text_cache.end() ? nullptr : &it->second;
}

std::uint64_t sheet_index(const UiState& ui, const Tab& tab, const std::string& path) {
  const auto it = ui.preview_memory.tabs.find(tab.tab_id);
  // The remembered number belongs to the remembered path. After sheet 2 of one workbook, a tab
  // showing another workbook gets 0 rather than 2.
  if (it == ui.preview_memory.tabs.end() || it->second.sheet_view.path != path) return 0;
  return it->second.sheet_view.sheet;
}

// Each sheet of a workbook has its own cache entry, so this can be null for the chosen sheet while
// another one is loaded.
const preview::SheetPreview* sheet_of(const UiState& ui, const Tab& tab, const std::string& path) {
  const auto it = ui.preview.sheet_cache.find(preview::sheet_cache_key(path, sheet_index(ui, tab, path)));
  return it == ui.preview.sheet_cache.end() ? nullptr : &it->second;
}

std::optional<preview::FileStamp> stamp_of(const UiState& ui, std::uint64_t key) {
  const auto it = ui.preview.stamps.find(key);
  if (it == ui.preview.stamps.end()) return std::nullopt;
  return it->second;
}

// Another text input holds the keyboard: the query gives it up.
bool other_input_focused(const UiState& ui) {
  return palette_shown(ui) || filter_focus_pane(ui).has_value() || ui.sidebar->filter.focused ||
         ui.inline_rename.has_value() || ui.batch_rename.has_value() || sidebar_is_editing(*ui.sidebar);
}

// The selected text of a preview tab's text: the query a new bar starts
// with. One line at most, so a selection over many lines gives nothing.
std::string selected_query(const Tab& tab, const preview::TextPreview* text) {
  if (text == nullptr) return {};
  const fs::TextPreviewSelection& s = tab.text_selection;
  if (!s.set || s.start_line != s.end_line || s.start_line >= text->lines.size()) return {};
  const std::string& line = text->lines[s.start_line];
  // Columns are byte offsets, in either order for a selection dragged backwards, and are cut to
  // the line. With start 9, end 4 and a line of 7 bytes, a is 4 and b is 7, which gives the last 3
  // bytes.
  const std::size_t a = std::min({s.start_column, s.end_column, line.size()});
  const std::size_t b = std::min(std::max(s.start_column, s.end_column), line.size());
  return line.substr(a, b - a);
}

float text_scroll(const UiState& ui, const Tab& tab, const std::string& path) {
  const auto it = ui.preview_memory.tabs.find(tab.tab_id);
  // An offset remembered for another file says nothing about this one, so the view counts as being
  // at the top.
  if (it == ui.preview_memory.tabs.end() || it->second.text_view.path != path) return 0;
  return it->second.text_view.scroll;
}

}  // namespace

bool focus_find_bar(UiState& ui, text::FontContext& fonts) {
  if (ui.find_bar) {
    // An open bar stays on the pane it was opened on, even if another pane has the focus by now.
    ui.find_bar->focused = true;
    select_all_text(ui.find_bar->query);
    return true;
  }
  const std::optional<Shown> shown = shown_on(ui, ui.focused_pane_id);
  if (!shown) return false;
  const preview::TextPreview* text = text_of(ui, shown->item);
  // A cached text takes precedence; the sheet is tried only without one. The choice is stored in
  // the bar and decides the branch of each later search.
  const bool sheet = text == nullptr && preview::is_spreadsheet_file(shown->item) &&
                     sheet_of(ui, *shown->tab, shown->item) != nullptr;
  if (text == nullptr && !sheet) return false;
  FindBarState bar;
  bar.query = text::new_text_field(fonts);
  bar.pane_id = shown->pane->id;
  bar.path = shown->item;
  bar.sheet = sheet;
  if (const std::string query = selected_query(*shown->tab, text); !query.empty()) {
    insert_text(bar.query, query, fonts);
    // The taken-over query is left selected, so typing replaces it.
    select_all_text(bar.query);
  }
  ui.find_bar = std::move(bar);
  return true;
}

bool close_find_bar(UiState& ui) {
  if (!ui.find_bar) return false;
  ui.find_bar.reset();
  return true;
}

bool find_has_more(const UiState& ui, std::uint32_t pane_id) {
  if (!ui.find_bar || ui.find_bar->pane_id != pane_id) return false;
  const Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  if (!ui.find_bar->sheet) {
    const preview::TextPreview* text = text_of(ui, ui.find_bar->path);
    return text != nullptr && (text->more != 0 || text->loading);
  }
  const preview::SheetPreview* sheet = sheet_of(ui, active_tab(*pane), ui.find_bar->path);
  // Rows and columns count separately: 500 of 1200 rows loaded gives true even when all columns
  // are there.
  return sheet != nullptr && (sheet->rows.size() < sheet->total_rows || sheet->shown_cols < sheet->total_cols);
}

bool find_bar_search(UiState& ui, float window_w, float window_h) {
  if (!ui.find_bar) return false;
  FindBarState& bar = *ui.find_bar;
  bool changed = false;
  if (bar.focused && other_input_focused(ui)) {
    bar.focused = false;
    changed = true;
  }
  const std::optional<Shown> shown = shown_on(ui, bar.pane_id);
  const preview::TextPreview* text = shown && shown->item == bar.path ? text_of(ui, bar.path) : nullptr;
  // A text that left the cache closes the bar, but a sheet that is not cached does not: it is
  // searched with null rows below. `bar` refers into ui.find_bar, so nothing may use it after the
  // reset.
  if (!shown || shown->item != bar.path || (!bar.sheet && text == nullptr)) {
    ui.find_bar.reset();
    return true;
  }
  const FindOptions options = find_options();
  bool fresh = false;
  if (!bar.sheet) {
    const float lh = text_card_line_height(store::font_size());
    // The scroll offset divided by the line height gives the top visible row: 95 at a line height
    // of 19 is row 5. A line can take several rows, so the row is then turned into its line, which
    // is where the search starts from. An empty text has no line to ask for and starts at 0.
    const std::uint64_t top_row = static_cast<std::uint64_t>(std::max(0.0F, text_scroll(ui, *shown->tab, bar.path) / lh));
    const std::uint64_t from_line = text->lines.empty() ? 0 : preview::text_view_line_at_row(*text, top_row).first;
    const std::uint64_t key = preview::main_preview_key(bar.path);
    const std::size_t before = bar.results.text_matches.size();
    fresh = search_text(bar.results, TextFindInput{.query = bar.query.text,
                                                   .options = options,
                                                   .key = key,
                                                   .stamp = stamp_of(ui, key),
                                                   .lines = text->lines,
                                                   .from_line = from_line,
                                                   .from_byte = 0});
    // The count can differ although the search was not fresh. That is reported as a change, yet it
    // does not scroll the view.
    changed |= fresh || before != bar.results.text_matches.size();
  } else {
    const std::uint64_t sheet_no = sheet_index(ui, *shown->tab, bar.path);
    const std::uint64_t key = preview::sheet_cache_key(bar.path, sheet_no);
    const preview::SheetPreview* sheet = sheet_of(ui, *shown->tab, bar.path);
    std::optional<SheetFindMatch> selected;
    // The first cell of a selection goes along with the search input.
    if (shown->tab->sheet_selection.set) {
      const fs::SheetSelection& s = shown->tab->sheet_selection;
      selected = SheetFindMatch{s.first_row, s.first_column};
    }
    // The stamp is kept per file under its main key, whereas `key` also carries the sheet number.
    fresh = search_sheet(bar.results, SheetFindInput{.query = bar.query.text,
                                                     .options = options,
                                                     .key = key,
                                                     .sheet = sheet_no,
                                                     .stamp = stamp_of(ui, preview::main_preview_key(bar.path)),
                                                     .rows = sheet != nullptr ? &sheet->rows : nullptr,
                                                     .range = bar.range,
                                                     .selected = selected});
    changed |= fresh;
  }
  // Only a fresh result moves the view. Scrolling on each call would undo the user's own scrolling
  // between two calls.
  if (fresh && match_count(bar.results) > 0) {
    scroll_to_match(ui, window_w, window_h);
    bar.pending_scroll = true;
  }
  return changed;
}

bool find_bar_step(UiState& ui, int step, float window_w, float window_h) {
  // step_match changes the current match itself, so the scroll below already aims at the new one.
  if (!ui.find_bar || !step_match(ui.find_bar->results, step)) return false;
  scroll_to_match(ui, window_w, window_h);
  ui.find_bar->pending_scroll = true;
  return true;
}

void scroll_to_match(UiState& ui, float window_w, float window_h) {
  if (!ui.find_bar || match_count(ui.find_bar->results) == 0) return;
  const FindBarState& bar = *ui.find_bar;
  const std::optional<Shown> shown = shown_on(ui, bar.pane_id);
  const std::optional<Rect> panel = find_bar_text_hit(ui, bar.pane_id, window_w, window_h);
  if (!shown || !panel) return;
  const float font = store::font_size();
  // Creates the tab's entry when there is none yet; its path then differs from the bar's and the
  // old scroll counts as 0.
  TabPreviewMemory& kept = ui.preview_memory.tabs[shown->tab->tab_id];
  if (!bar.sheet) {
    const preview::TextPreview* text = text_of(ui, bar.path);
    if (text == nullptr) return;
    const TextFindMatch& m = bar.results.text_matches[bar.results.current];
    const float lh = text_card_line_height(font);
    const float v = std::max(0.0F, panel->height - 16);
    const float top = static_cast<float>(preview::text_view_rows_before(*text, m.line)) * lh;
    const float height = static_cast<float>(text_line_rows(*text, m.line)) * lh;
    const float most = std::max(0.0F, lh * static_cast<float>(preview::text_view_row_count(*text)) - v);
    float scroll = kept.text_view.path == bar.path ? kept.text_view.scroll : 0.0F;
    // A match wholly in view leaves the scroll alone, any other is centred. With a line height of
    // 20, v 400 and 100 rows, `most` is 1600; a one-row match at row 50 has top 1000, so from
    // scroll 0 the new one is 1000 - 190 = 810. The clamp keeps matches near either end from
    // scrolling past the text.
    if (top < scroll || top + height > scroll + v) scroll = std::clamp(top - (v - height) / 2, 0.0F, most);
    kept.text_view.path = bar.path;
    kept.text_view.scroll = scroll;
    return;
  }
  const std::uint64_t sheet_no = sheet_index(ui, *shown->tab, bar.path);
  const preview::SheetPreview* sheet = sheet_of(ui, *shown->tab, bar.path);
  if (sheet == nullptr) return;
  const float sx = kept.sheet_view.path == bar.path ? kept.sheet_view.scroll_x : 0.0F;
  const float sy = kept.sheet_view.path == bar.path ? kept.sheet_view.scroll_y : 0.0F;
  const std::optional<SheetCardLayout> l =
      sheet_card_layout(*panel, *sheet, font, widest_digit_width(ui.shared_labels.digits), sx, sy);
  if (!l) return;
  const SheetFindMatch& m = bar.results.cell_matches[bar.results.current];
  const float rh = sheet_row_height(font);
  const float row_top = static_cast<float>(m.row) * rh;
  float y = l->scroll_y;
  // Same rule as for text: a row partly or wholly out of view is centred, within the layout's
  // limits.
  if (row_top < y || row_top + rh > y + l->visible_height) {
    y = std::clamp(row_top - (l->visible_height - rh) / 2, 0.0F, l->max_scroll_y);
  }
  float x = l->scroll_x;
  // Both edges of the column are needed. When the layout has no next left edge, the horizontal
  // scroll stays as it is.
  if (m.column + 1 < l->col_lefts.size()) {
    const float left = l->col_lefts[m.column];
    const float right = l->col_lefts[m.column + 1];
    // Moves sideways just far enough to leave 24 pixels beside the column. With a visible width of
    // 300 and x 0, a column from 400 to 480 gives 480 - 300 + 24 = 204.
    if (left - x < 24) x = left - 24;
    if (right - x > l->visible_width - 24) x = right - l->visible_width + 24;
    x = std::clamp(x, 0.0F, l->max_scroll_x);
  }
  // Path and sheet number are stored together, and sheet_no was read before the path changes.
  // Otherwise sheet_index would take another workbook's number for this one.
  kept.sheet_view.path = bar.path;
  kept.sheet_view.sheet = static_cast<std::uint32_t>(sheet_no);
  kept.sheet_view.scroll_x = x;
  kept.sheet_view.scroll_y = y;
}

std::optional<Rect> find_bar_text_hit(const UiState& ui, std::uint32_t pane_id, float window_w, float window_h) {
  const std::optional<CardFieldAnchor> anchor = card_field_anchor(ui, pane_id, window_w, window_h);
  if (!anchor) return std::nullopt;
  return anchor->panel;
}

std::optional<FindBarLayout> find_bar_layout_on(const UiState& ui, std::uint32_t pane_id, float window_w,
                                                float window_h) {
  if (!ui.find_bar || ui.find_bar->pane_id != pane_id) return std::nullopt;
  const std::optional<Rect> panel = find_bar_text_hit(ui, pane_id, window_w, window_h);
  // find_bar_rect may give no rectangle for a panel; the bar then has no layout and find_bar_hit
  // answers None.
  const std::optional<Rect> bar = panel ? find_bar_rect(*panel) : std::nullopt;
  if (!bar) return std::nullopt;
  return find_bar_layout(*bar);
}

FindBarPart find_bar_hit(const UiState& ui, std::uint32_t pane_id, float window_w, float window_h, float x, float y) {
  const std::optional<FindBarLayout> l = find_bar_layout_on(ui, pane_id, window_w, window_h);
  return l ? find_bar_part_at(*l, x, y) : FindBarPart::None;
}

}  // namespace quorin::ui
