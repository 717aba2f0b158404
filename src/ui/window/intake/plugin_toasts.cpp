#include "app/events/plugin_notices.h"

#include "app/app_command.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_breaker.h"

namespace quorin::app {

PluginToast install_result_toast(const plugins::PluginInstallResult& result) {
  const bool installed = std::holds_alternative<std::string>(result);
  return {installed ? ui::ToastKind::Accent : ui::ToastKind::Error, plugins::install_result_text(result)};
}

PluginToast tripped_toast(const std::string& plugin_name) {
  return {ui::ToastKind::Error, i18n::fill_placeholder(i18n::tr(i18n::TextId::pb_plugin_tripped), "plugin", plugin_name)};
}

void show_plugin_notices(App& app) {
  if (plugins::take_plugin_page_changed()) {
    for (auto& w : app.windows) w->window->request_redraw();
  }
  std::vector<PluginToast> toasts;
  if (auto result = plugins::take_plugin_install_result()) toasts.push_back(install_result_toast(*result));
  for (const std::string& name : plugins::take_trip_notices()) toasts.push_back(tripped_toast(name));
  if (toasts.empty()) return;
  AppWindow& focused = *app.windows[focused_window_index(app)];
  for (PluginToast& toast : toasts) ui::push_toast(focused.ui.toasts, toast.kind, std::move(toast.message));
  focused.window->request_redraw();
}

}  // namespace quorin::app
