#pragma once

#include <string>

#include "plugins/plugin_uninstall.h"
#include "text/font_context.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// The preview plug-ins page's news on the window.

// The page built again from the registry, plugins.ini and the catalogue
// when the window shows it (after a change elsewhere: an install, the
// catalogue, a trip).
void refresh_plugins_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs);

// What an uninstall that ended means for the program: without a folder
// the plug-in's plugins.ini entry goes and the plug-ins are scanned again.
// Answers the toast to show.
struct PluginToastText {
  ToastKind kind = ToastKind::Neutral;
  std::string message;
};
PluginToastText finish_plugin_uninstall(const plugins::PluginUninstallResult& result);

}  // namespace quorin::ui
