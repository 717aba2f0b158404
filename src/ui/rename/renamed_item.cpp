/*
 * Returns a view into the rename session's path, valid only while that session lasts.
 */
#include "ui/rename/renamed_item.h"

#include "ui/panes/pane.h"
#include "ui/ui_state.h"

namespace quorin::ui {

std::string_view renamed_item_in(const UiState& ui, const Pane& pane) {
  if (!ui.inline_rename || ui.focused_pane_id != pane.id) return {};
  return ui.inline_rename->path;
}

}  // namespace quorin::ui
