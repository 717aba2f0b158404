#pragma once

#include <optional>

#include "gpu/icon_atlas.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/views/file_view/pane.h"
#include "ui/overlays/picker/folder_picker.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The folder picker's dialog: its frame, title, rail of places, the
// destination line and the buttons; `view_pane` is the pane of its folder
// view, when there is one. Where that view goes while the picker is open
// and drawn; none otherwise.
std::optional<Rect> draw_folder_picker_dialog(const FolderPicker& picker, const Pane* view_pane,
                                              const gpu::WindowIcons& icons, const OverlayCanvas& canvas);

}  // namespace quorin::ui
