/*
 * Builds the callbacks a folder picker runs with the chosen path. The first two capture the app
 * and window by reference, so the returned services must not be used after either is gone; the
 * plug-in install needs neither and captures nothing.
 */
#include "app/actions/folder_picker_services.h"

#include "plugins/plugin_install.h"
#include "ui/window/actions/layout_template_actions.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/palette_services/visibility_rule_folder.h"

namespace quorin::app {

ui::FolderPickerServices folder_picker_services(App& app, AppWindow& window) {
  ui::FolderPickerServices services{};
  services.set_pane_slot_folder = [&app, &window](const std::string& path) {
    return ui::take_template_picked_folder(window.ui, app.fonts, path);
  };
  services.set_rule_scope = [&app, &window](const std::string& folder) {
    return ui::set_visibility_rule_folder(window.ui, app.fonts, app.tab_context, folder);
  };
  services.start_plugin_install = [](const std::string& path) { plugins::install_local_plugin_package(path); };
  return services;
}

}  // namespace quorin::app
