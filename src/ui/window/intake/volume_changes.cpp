#include "ui/window/intake/volume_changes.h"

#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

void follow_volume_changes(UiState& ui) { ui.sidebar->seen.storage_pending = true; }

}  // namespace quorin::ui
