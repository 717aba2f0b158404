/*
 * Turns plug-in results into toasts for the focused window. A changed plug-ins page redraws every
 * window, apart from whether there is a toast; the install result is queued ahead of the tripped
 * plug-ins, and one redraw covers them together.
 */
#include "app/events/plugin_notices.h"

#include "app/app_command.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "plugins/plugin_breaker.h"

namespace quorin::app {

namespace {

using i18n::TextId;

// Install leaves the switch and shares the last return, which also answers for a value outside the
// enum.
TextId failure_text(plugins::InstallFailure failure) {
  switch (failure) {
    case plugins::InstallFailure::Download: return TextId::pp_store_err_download;
    case plugins::InstallFailure::Checksum: return TextId::pp_store_err_checksum;
    case plugins::InstallFailure::IdMismatch: return TextId::pp_store_err_idmismatch;
    case plugins::InstallFailure::Install: break;
  }
  return TextId::pp_store_err_install;
}

}  // namespace

PluginToast install_result_toast(const plugins::PluginInstallResult& result) {
  // A string means success and holds the plug-in's id; otherwise the variant must hold an
  // InstallFailure, or std::get throws.
  if (const auto* id = std::get_if<std::string>(&result)) {
    return {ui::ToastKind::Accent, i18n::fill_placeholder(i18n::tr(TextId::pp_install_ok), "id", *id)};
  }
  return {ui::ToastKind::Error, std::string(i18n::tr(failure_text(std::get<plugins::InstallFailure>(result))))};
}

PluginToast tripped_toast(const std::string& plugin_name) {
  return {ui::ToastKind::Error, i18n::fill_placeholder(i18n::tr(TextId::pb_plugin_tripped), "plugin", plugin_name)};
}

void show_plugin_notices(App& app) {
  if (plugins::take_plugins_page_changed()) {
    for (auto& w : app.windows) w->window->request_redraw();
  }
  std::vector<PluginToast> toasts;
  if (auto result = plugins::take_plugin_install_result()) toasts.push_back(install_result_toast(*result));
  for (const std::string& name : plugins::take_trip_notices()) toasts.push_back(tripped_toast(name));
  // Returning here keeps the window lookup below, which needs an open window, to the case where a
  // toast exists.
  if (toasts.empty()) return;
  AppWindow& focused = *app.windows[focused_window_index(app)];
  for (PluginToast& toast : toasts) ui::push_toast(focused.ui.toasts, toast.kind, std::move(toast.message));
  focused.window->request_redraw();
}

}  // namespace quorin::app
