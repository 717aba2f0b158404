#pragma once

#include <string>

#include "plugins/plugin_install_result.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A toast's kind and text.
struct PluginToast {
  ToastKind kind = ToastKind::Neutral;
  std::string message{};
};

PluginToast install_result_toast(const plugins::PluginInstallResult& result);
PluginToast tripped_toast(const std::string& plugin_name);

// The plug-in install result and the tripped plug-ins waiting since the
// last look, as toasts of the window; true when any was shown.
bool show_plugin_toasts(UiState& ui);

}  // namespace quorin::ui
