#include "ui/window/input/pointer_dispatch.h"

#include "ui/window/input/drag_motion.h"
#include "ui/chrome/sidebar/panel_tab_drag.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

bool call(const std::function<bool()>& f) { return f && f(); }

// Dialogs whose buttons follow the pointer and that keep the panes' hover
// as it was.
bool hover_dialog_open(const UiState& ui) {
  return ui.paste_conflict_dialog.open || ui.archive_password_dialog.open || ui.hide_pattern_dialog.open ||
         ui.layout_template_dialog.open || (ui.picker.has_value() && !capture_active(ui.pointer.capture)) || ui.confirm_dialog.open ||
         ui.small_menus.drop_confirm.open || ui.small_menus.text_area.open;
}

bool moved(UiState& ui, const PaneArea& area, const PointerDispatchServices& services) {
  if (ui.context_menu.open) return call(services.menu_hover);
  // The bookmarks pop-up and form wait for their owners.
  if (hover_dialog_open(ui)) return call(services.release.update_hover);
  // The palette's lists and sliders, the colour-scheme editor and
  // dragging files out to the system wait for their owners.
  if (services.release.sidebar_moved) {
    if (const std::optional<bool> sidebar = services.release.sidebar_moved()) return *sidebar;
  }
  const bool had_capture = capture_active(ui.pointer.capture);
  bool changed = had_capture && drag_update(ui, area, services.release.shape_label);
  if (!changed && !ui.pointer_over_other_window) changed = call(services.release.update_hover);
  if (had_capture) ui.pointer.delayed_folder_press.reset();
  return changed;
}

bool released(UiState& ui, const ui::TabContext& ctx, const PaneArea& area,
              const PointerDispatchServices& services) {
  // A menu, the bookmark form or the bookmarks pop-up open over a
  // panel-tab drag takes its release: the drag ends without effect.
  const bool overlay = ui.context_menu.open || ui.bookmark_form.open || ui.bookmarks_popup.open;
  const bool abandoned = overlay && abandon_panel_tab_drag(ui);
  if (ui.context_menu.open) return call(services.release_on_menu) || abandoned;
  if (ui.paste_conflict_dialog.open || ui.archive_password_dialog.open || ui.hide_pattern_dialog.open ||
      ui.layout_template_dialog.open) {
    return false;
  }
  if (services.release.sidebar_released) {
    if (const std::optional<bool> sidebar = services.release.sidebar_released()) {
      return *sidebar | abandoned | call(services.release.update_hover);
    }
  }
  // The folder picker's view ends its drags like the panes do. The palette's
  // press-drags wait for the palette.
  bool changed = drag_finish(ui, ctx, area, services.release) || abandoned;
  if (services.run_pending_action) services.run_pending_action();
  return changed;
}

}  // namespace

bool dispatch_pointer_moved(UiState& ui, const PaneArea& area, const PointerDispatchServices& services) {
  const bool changed = moved(ui, area, services);
  if (services.release.cursor_icon_for) services.release.cursor_icon_for();
  return changed;
}

bool dispatch_pointer_released(UiState& ui, const ui::TabContext& ctx, const PaneArea& area,
                               const PointerDispatchServices& services) {
  const bool changed = released(ui, ctx, area, services);
  if (services.release.cursor_icon_for) services.release.cursor_icon_for();
  return changed;
}

}  // namespace quorin::ui
