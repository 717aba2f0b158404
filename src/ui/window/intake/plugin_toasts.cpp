/*
 * Turns waiting plug-in news into toasts of the window. The install result, if there is one, comes
 * first, then one error toast for each tripped plug-in, and all are pushed in that order.
 */
#include "ui/window/intake/plugin_toasts.h"

#include <vector>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_breaker.h"

namespace quorin::ui {

// The result holds a string exactly when the install succeeded; the other outcomes get the error
// kind.
PluginToast install_result_toast(const plugins::PluginInstallResult& result) {
  const bool installed = std::holds_alternative<std::string>(result);
  return {installed ? ToastKind::Accent : ToastKind::Error, plugins::install_result_text(result)};
}

PluginToast tripped_toast(const std::string& plugin_name) {
  return {ToastKind::Error, i18n::fill_placeholder(i18n::tr(i18n::TextId::pb_plugin_tripped), "plugin", plugin_name)};
}

bool show_plugin_toasts(UiState& ui) {
  std::vector<PluginToast> toasts;
  if (auto result = plugins::take_plugin_install_result()) toasts.push_back(install_result_toast(*result));
  for (const std::string& name : plugins::take_trip_notices()) toasts.push_back(tripped_toast(name));
  for (PluginToast& toast : toasts) push_toast(ui.toasts, toast.kind, std::move(toast.message));
  return !toasts.empty();
}

}  // namespace quorin::ui
