#pragma once

#include "ui/overlays/palette/update/update_hint.h"
#include "ui/window/palette_services/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The update notice's click, one for the palette's "Update: v…" link and
// the update toasts' "Download" and "Update Now": the address goes to the
// window's opener, and an opener that is missing is told in an error toast
// rather than passed over in silence.
UpdateClick run_update_notice_click(UiState& ui, const PaletteServices& services);

}  // namespace quorin::ui
