/*
 * Clears, sets and copies the selections made in previews. The clearing functions walk the whole
 * pane tree, while selecting and copying work on one pane's active tab and read its lines or cells
 * through `PreviewContent`. Line, row and column positions are stored on the tab apart from that
 * content, so the copy functions check them against what is there at the time.
 */
#include "ui/views/preview/preview_selections.h"

#include <algorithm>
#include <utility>

#include "ui/views/file_view/pane.h"

namespace quorin::ui {

namespace {

// Visits leaves depth first, the first child before the second. Panes without tabs are skipped,
// and tabs in the background are not visited, so they keep their selections.
template <typename Fn>
void for_each_active_tab(PaneNode& node, Fn&& fn) {
  if (Pane* pane = node.leaf()) {
    if (!pane->tabs.empty()) fn(active_tab(*pane));
  } else if (PaneSplit* split = node.split()) {
    // Both children are dereferenced unchecked: a split must own two nodes.
    for_each_active_tab(*split->first, fn);
    for_each_active_tab(*split->second, fn);
  }
}

// The tab whose preview (its panel, or a preview tab's body) is asked.
Tab* active_preview_tab(Pane& pane) { return pane.tabs.empty() ? nullptr : &active_tab(pane); }

}  // namespace

bool clear_text_selections(PaneNode& panes) {
  bool cleared = false;
  // `|=` evaluates its right side even when `cleared` is already true, so the walk goes on
  // clearing after the first hit. Only the flag drops; the stored positions stay.
  for_each_active_tab(panes, [&](Tab& tab) { cleared |= std::exchange(tab.text_selection.set, false); });
  return cleared;
}

bool clear_sheet_selections(PaneNode& panes) {
  bool cleared = false;
  for_each_active_tab(panes, [&](Tab& tab) {
    cleared |= std::exchange(tab.sheet_selection.set, false);
    cleared |= std::exchange(tab.cell_text_selection.set, false);
  });
  return cleared;
}

bool select_all_text(Pane& pane, PreviewContent& content) {
  Tab* tab = active_preview_tab(pane);
  if (tab == nullptr) return false;
  const std::vector<std::string>* lines = content.text_lines(*tab);
  if (lines == nullptr || lines->empty()) return false;
  // The end column is one past the last byte: the lines "ab" and "cde" give (0, 0) to (1, 3).
  tab->text_selection = fs::TextPreviewSelection{
      .start_line = 0, .start_column = 0, .end_line = lines->size() - 1, .end_column = lines->back().size(), .set = true};
  return true;
}

std::optional<std::string> copy_sheet_selection(Pane& pane, PreviewContent& content) {
  Tab* tab = active_preview_tab(pane);
  if (tab == nullptr) return std::nullopt;
  // Asked before the `set` flag is looked at, so text selected in the cell editor wins over
  // selected cells and is copied even when no cells are.
  if (auto edited = content.cell_editor_selection(*tab)) return edited;
  const fs::SheetSelection& s = tab->sheet_selection;
  const auto* cells = content.sheet_cells(*tab);
  if (!s.set || cells == nullptr) return std::nullopt;
  // The first and last cell may be any two opposite corners: (3, 2) and (1, 4) cover rows 1 to 3
  // and columns 2 to 4.
  const std::size_t top = std::min(s.first_row, s.last_row);
  const std::size_t bottom = std::max(s.first_row, s.last_row);
  const std::size_t left = std::min(s.first_column, s.last_column);
  const std::size_t right = std::max(s.first_column, s.last_column);
  std::string out;
  for (std::size_t row = top; row <= bottom; ++row) {
    if (row > top) out += '\n';
    for (std::size_t column = left; column <= right; ++column) {
      if (column > left) out += '\t';
      // Separators are written whether or not the cell exists, so a row shorter than the selection
      // gives empty fields and later columns stay aligned.
      if (row < cells->size() && column < (*cells)[row].size()) out += (*cells)[row][column].text;
    }
  }
  return out;
}

std::optional<std::string> copy_text_selection(Pane& pane, PreviewContent& content) {
  Tab* tab = active_preview_tab(pane);
  if (tab == nullptr) return std::nullopt;
  const fs::TextPreviewSelection& s = tab->text_selection;
  const std::vector<std::string>* lines = content.text_lines(*tab);
  if (!s.set || lines == nullptr || lines->empty()) return std::nullopt;
  // The end nearer the top comes first, whichever way the selection went.
  auto from = std::pair{s.start_line, s.start_column};
  auto to = std::pair{s.end_line, s.end_column};
  if (to < from) std::swap(from, to);
  if (from.first >= lines->size()) return std::nullopt;
  // `npos` is cut to the line's length below, so a selection reaching past the last line ends at
  // the end of the text.
  if (to.first >= lines->size()) to = {lines->size() - 1, std::string::npos};
  std::string out;
  for (std::size_t line = from.first; line <= to.first; ++line) {
    const std::string& text = (*lines)[line];
    const std::size_t begin = line == from.first ? std::min(from.second, text.size()) : 0;
    const std::size_t end = line == to.first ? std::min(to.second, text.size()) : text.size();
    if (line > from.first) out += '\n';
    // An empty line adds nothing but its line feed: "hello", "", "world" from (0, 2) to (2, 3)
    // gives "llo", an empty line and "wor".
    if (end > begin) out.append(text, begin, end - begin);
  }
  return out;
}

}  // namespace quorin::ui
