#include "app/actions/folder_picker_services.h"

namespace quorin::app {

ui::FolderPickerServices folder_picker_services(App&, AppWindow&) { return ui::FolderPickerServices{}; }

}  // namespace quorin::app
