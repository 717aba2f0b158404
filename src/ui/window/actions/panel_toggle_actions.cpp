/*
 * Flips the preview panel, the sidebar or the activity panel and tells the caller whether to
 * repaint. The preview belongs to a tab, so its action goes through toggle_preview_panel with the
 * focused pane's id.
 */
#include "ui/window/actions/panel_toggle_actions.h"

#include "fs/tabs/view_settings.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

bool toggle_preview_panel(UiState& ui, std::uint32_t pane_id) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (!pane) return false;
  Tab& tab = active_tab(*pane);
  // A panel a preview tab stood in for comes back rather than closing.
  tab.preview_hidden = tab.preview_feed_mark == 0 && !tab.preview_hidden;
  // Cleared only after the line above has read it. With a mark of 5 the first toggle shows the
  // panel, and the next one, at mark 0, hides it.
  tab.preview_feed_mark = 0;
  // Comes last so that the remembered view has the new panel state.
  fs::remember_folder_view(tab);
  return true;
}

ActionEffect run_panel_toggle_action(UiState& ui, store::Action action) {
  switch (action) {
    case store::Action::TogglePreview:
      return toggle_preview_panel(ui, ui.focused_pane_id) ? ActionEffect::Repaint : ActionEffect::None;
    case store::Action::ToggleSidebar: ui.sidebar->focus.open = !ui.sidebar->focus.open; return ActionEffect::Repaint;
    case store::Action::ToggleActivity: toggle_activity_panel(ui.activity, ui.activity_panel_open); return ActionEffect::Repaint;
    default: return ActionEffect::NotHandled;
  }
}

}  // namespace quorin::ui
