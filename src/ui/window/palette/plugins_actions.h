#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "plugins/plugin_uninstall.h"
#include "text/font_context.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/window/palette/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The preview plug-ins page's operations on the window. Each first checks
// that the page is open and that the row still is what it was.

// Asks the catalogue to load and opens the page (width 0: the first frame
// wraps it).
void open_plugins_page(UiState& ui, text::FontContext& fonts);
// Takes the page out of the palette; true when it was open.
bool close_plugins_page(UiState& ui);
// The page built again from the registry, plugins.ini and the catalogue
// (after a change elsewhere: an install, the catalogue, a trip).
void refresh_plugins_page(UiState& ui, text::FontContext& fonts);
// Moves the open action menu's highlight by n, wrapping over its four
// entries; false when no menu is open.
bool move_plugin_menu_highlight(UiState& ui, std::int64_t n);
// Runs an action-menu entry on the row the menu was open on (0 Enable, 1
// Disable, 2 Open file location, 3 Uninstall); the menu closes first.
void run_plugin_menu_action(UiState& ui, std::size_t position, PaletteServices& services);

// What an uninstall that ended means for the program: without a folder
// the plug-in's plugins.ini entry goes and the plug-ins are scanned again.
// Answers the toast to show.
struct PluginToastText {
  ToastKind kind = ToastKind::Neutral;
  std::string message;
};
PluginToastText finish_plugin_uninstall(const plugins::PluginUninstallResult& result);

// Registers the page's opener, hooks and input handlers.
void register_plugins_page();

}  // namespace quorin::ui
