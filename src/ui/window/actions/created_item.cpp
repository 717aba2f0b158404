/*
 * Reloads the focused pane, reveals the path in its tab and only then begins the inline rename, in
 * that order because each step builds on the one before.
 */
#include "ui/window/actions/created_item.h"

#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/chrome/tabs/reveal_item_in_focused_tab.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void select_created_item(UiState& ui, std::string_view path, const ui::TabContext& ctx, text::FontContext& fonts) {
  reload_focused_pane(window_panes(ui), ctx);
  reveal_item_in_focused_tab(window_panes(ui), ctx, path);
  begin_inline_rename(ui, path, fonts);
}

}  // namespace quorin::ui
