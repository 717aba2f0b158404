#include "app/run_action.h"

#include <algorithm>
#include <cmath>

#include "store/display_scale.h"
#include "ui/details_view.h"
#include "ui/pane_actions.h"

namespace quorin::app {

namespace {

// How many rows a page move goes: the rows that fit the window's logical
// height, at least one.
std::size_t page_rows(const AppWindow& window) {
  const float logical_height = static_cast<float>(window.height) / store::effective_ui_scale();
  const float row = std::max(ui::details_row_height(), 1.0F);
  return static_cast<std::size_t>(std::max(1.0F, std::floor(logical_height / row) - 1.0F));
}

}  // namespace

void run_action(App& app, AppWindow& window, store::Action action) {
  if (action == store::Action::NewWindow) {
    app.commands.emplace_back(cmd::NewWindow{});
    return;
  }
  if (ui::run_pane_action(window.ui, app.tab_context, action, page_rows(window)) == ui::ActionEffect::Repaint) {
    window.window->request_redraw();
  }
}

}  // namespace quorin::app
