#include "app/actions/window_key_services.h"

#include "app/actions/context_menu_input.h"
#include "app/actions/run_action.h"

namespace quorin::app {

bool WindowKeyServices::is_open(ui::KeyLayer layer) const {
  return layer == ui::KeyLayer::ContextMenu && window_.ui.context_menu.open;
}

void WindowKeyServices::layer_key(ui::KeyLayer layer, const platform::KeyInput& key) {
  if (layer == ui::KeyLayer::ContextMenu) context_menu_key(app_, window_, key);
}

void WindowKeyServices::run_action(store::Action action) { app::run_action(app_, window_, action); }

void WindowKeyServices::repaint() { window_.window->request_redraw(); }

// A key ends the wait for a slow second click on a folder.
void WindowKeyServices::drop_delayed_folder_press() { window_.ui.pointer.delayed_folder_press.reset(); }

}  // namespace quorin::app
