#include "app/actions/window_key_services.h"

#include "app/actions/context_menu_input.h"
#include "app/actions/run_action.h"
#include "app/events/text_input.h"
#include "ui/panes/pane_filter.h"

namespace quorin::app {

bool WindowKeyServices::is_open(ui::KeyLayer layer) const {
  return layer == ui::KeyLayer::ContextMenu && window_.ui.context_menu.open;
}

void WindowKeyServices::layer_key(ui::KeyLayer layer, const platform::KeyInput& key) {
  if (layer == ui::KeyLayer::ContextMenu) context_menu_key(app_, window_, key);
}

// Every key of a focused filter box ends with the input method following
// the box (Enter and Escape take the focus from it).
void WindowKeyServices::pane_filter_key(const platform::KeyInput& key) {
  WindowTextInput input(app_, window_);
  const ui::PaneFilterKey outcome =
      ui::pane_filter_key(input.routing(), key, window_.ui.keyboard.modifiers, system_pasteboard());
  if (outcome.action) run_action(*outcome.action);
  if (outcome.changed) refresh();
  sync_ime_area();
}

void WindowKeyServices::sync_ime_area() { app::sync_ime_area(app_, window_); }

void WindowKeyServices::run_action(store::Action action) { app::run_action(app_, window_, action); }

void WindowKeyServices::repaint() { window_.window->request_redraw(); }

// A key ends the wait for a slow second click on a folder.
void WindowKeyServices::drop_delayed_folder_press() { window_.ui.pointer.delayed_folder_press.reset(); }

}  // namespace quorin::app
