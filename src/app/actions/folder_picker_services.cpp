#include "app/actions/folder_picker_services.h"

#include "ui/window/actions/layout_template_actions.h"

namespace quorin::app {

ui::FolderPickerServices folder_picker_services(App& app, AppWindow& window) {
  ui::FolderPickerServices services{};
  services.set_pane_slot_folder = [&app, &window](const std::string& path) {
    return ui::take_template_picked_folder(window.ui, app.fonts, path);
  };
  return services;
}

}  // namespace quorin::app
