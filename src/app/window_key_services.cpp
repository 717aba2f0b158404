/*
 * Forwards actions and repaints for one window; app:: keeps run_action from calling itself.
 */
#include "app/window_key_services.h"

#include "app/run_action.h"

namespace quorin::app {

void WindowKeyServices::run_action(store::Action action) { app::run_action(app_, window_, action); }

void WindowKeyServices::repaint() { window_.window->request_redraw(); }

}  // namespace quorin::app
