/*
 * Serves Copy and Select All for the preview of the focused pane's active tab. A copy is only left
 * in ui.pending_clipboard_text; the clipboard itself is not touched here.
 */
#include "ui/window/actions/preview_text_actions.h"

#include "ui/views/preview/preview_selections.h"
#include "ui/window/actions/text_menu_actions.h"

namespace quorin::ui {

bool copy_preview_selection(UiState& ui) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return false;
  CachedPreviewContent content = text_menu_content(ui, true);
  std::optional<std::string> text = copy_text_selection(pane, content);
  if (!text) text = copy_sheet_selection(pane, content);
  if (!text) return false;
  ui.pending_clipboard_text = std::move(text);
  return true;
}

bool select_all_preview_text(UiState& ui) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return false;
  const Tab& tab = active_tab(pane);
  // A selection drag still holding the pointer counts too, even while text_selection.set is false.
  const bool selecting = std::holds_alternative<capture::TextSelection>(ui.pointer.capture);
  if (!tab.text_selection.set && !selecting) return false;
  CachedPreviewContent content = text_menu_content(ui);
  return ui::select_all_text(pane, content);
}

}  // namespace quorin::ui
