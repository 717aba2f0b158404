#pragma once

#include <functional>
#include <optional>

#include "ui/views/preview/preview_lookup.h"
#include "ui/views/rename/batch_rename_session.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_local_press.h"

namespace quorin::ui {

// A press on the gallery's own controls, in this order: the stage's side
// choosers (an open fan's option places its region at once; a chooser's
// button is held, to be clicked or dragged), the details panel's
// scrollbars and edge, the strip's scrub line (its scrollbar), its edge
// and its thumbnails (the check box toggles the item's selection;
// elsewhere the thumbnail becomes the current item), then, with the
// batch-rename bar open on the pane, the stage item's name (handed to the
// bar). Drags and held buttons start a capture; jumps and toggles happen
// at once.
// None when the press is on none of them.
//
// What the press reads and changes of its window besides the pane: the
// pointer's capture, the shared labels, the window's previews and the
// batch-rename bar open on the pane's shown tab (none otherwise).
struct GalleryPressWindow {
  DragCapture& capture;
  const SharedLabels& labels;
  const PreviewLookup& previews;
  BatchRenameSession* batch = nullptr;
};
// `forget_row_click` drops the pane's last row click, so that a toggled
// check box never counts as the first click of a double click.
std::optional<bool> press_gallery_controls(const GalleryPressWindow& window, Pane& pane, const PaneLocalPress& press,
                                           const std::function<void()>& forget_row_click);

}  // namespace quorin::ui
