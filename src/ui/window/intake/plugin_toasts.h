#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "plugins/plugin_install_result.h"
#include "ui/overlays/toasts/toast.h"

namespace quorin::app {

// A toast's kind and text.
struct PluginToast {
  ui::ToastKind kind = ui::ToastKind::Neutral;
  std::string message{};
};

PluginToast install_result_toast(const plugins::PluginInstallResult& result);
PluginToast tripped_toast(const std::string& plugin_name);

// On Wake: the plug-ins page flag (every window redraws), the install
// result and the tripped plug-ins, as toasts in the focused window.
void show_plugin_notices(App& app);

}  // namespace quorin::app
