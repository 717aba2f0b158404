#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "preview/sheets/sheet_preview.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// What the copy operations read of a preview's decoded content.
class PreviewContent {
 public:
  virtual ~PreviewContent() = default;
  // The lines of the tab's text preview; none while it has none.
  virtual const std::vector<std::string>* text_lines(const Tab& tab) = 0;
  // The cells of the tab's spreadsheet preview, row by row; none while it
  // has none.
  virtual const std::vector<std::vector<preview::SheetCell>>* sheet_cells(const Tab& tab) = 0;
  // The part of a cell's text selected in the open cell editor; none when
  // no editor with a selection is open.
  virtual std::optional<std::string> cell_editor_selection(const Tab& tab) = 0;
};

// Clear the text selection of the text previews (the cell selection and
// the marked cell-bar text of the spreadsheet previews) of every pane's
// active tab; true when one was set.
bool clear_text_selections(PaneNode& panes);
bool clear_sheet_selections(PaneNode& panes);

// Selects all of the pane's active text preview, from line 0 to the end of
// its last line; false without one.
bool select_all_text(Pane& pane, PreviewContent& content);

// The selected cells of the pane's spreadsheet preview as text: cells
// separated by tabs, rows by line feeds; a selection inside the cell being
// edited gives that part of its text.
std::optional<std::string> copy_sheet_selection(Pane& pane, PreviewContent& content);

// The selected part of the pane's text preview: the lines joined by line
// feeds, the first and last cut at the selection's columns.
std::optional<std::string> copy_text_selection(Pane& pane, PreviewContent& content);

}  // namespace quorin::ui
