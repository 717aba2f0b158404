#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "ui/kit/labels/tab_label.h"
#include "ops/transfer/paste_job.h"
#include "ui/window/state/drag_in_state.h"
#include "ui/window/state/drop_paste.h"
#include "ui/kit/input/drag_capture.h"

namespace quorin::ui {

struct UiState;
struct PaneArea;

// What a stored drag-action setting means: 0 copy, 1 move, anything else
// ask with the drop confirmation menu.
DropAction stored_drop_action(std::uint8_t stored);
// The action of a file drag, by whether Control was held at its press (what
// is held at the release does not count).
DropAction file_drag_action(bool command_at_press);

// The folders a drop concerns (the destination, the source tab's folder and
// each dragged item's parent, each once) with the drop's generation from a
// process-wide counter, so the window can refresh them when the job ends.
DropRefresh drop_refresh_record(std::string_view destination, std::string_view source_folder,
                                std::span<const std::string> paths);

// The label a starting file drag shows: "Release to pin {name}" for exactly
// one real path, else none.
std::optional<std::string> pin_label_text(std::span<const std::string> paths);

// A pointer move of a pressed file: past the drag distance the drag starts
// (the pending release actions dropped, the pin label shaped once). True
// when a repaint is needed.
// Once started, every move finds where the files would be tagged or
// pinned in the sidebar or the quick bar.
bool drag_file(UiState& ui, const PaneArea& area, capture::FileDrag& drag, const ui::LabelShaper& shape_label);

// The release of a file drag (the capture already taken out): a started
// drag over a Tags row tags its files and lists every pane again; over the
// bookmarks or the quick bar it pins them (into the row's folder or a
// folder item's, at the top level on the Bookmarks tab, else into the
// bar's own); over a preview tab one file is shown there; otherwise the
// files go into the folder under the pointer, copied or moved by the
// drag-action setting of its press, or the drop confirmation menu asks at
// the pointer. Refused places do nothing. True when a repaint is needed.
// `keep_refresh` takes the drop's refresh record.
bool finish_file_drag(UiState& ui, const ui::TabContext& ctx, const capture::FileDrag& drag, const PaneArea& area,
                      const StartDropPaste& start, const std::function<void(DropRefresh)>& keep_refresh = {});

// Opens the drop confirmation menu at a point for a staged drop, in save
// mode for promised files. A drop that still waited must be given up first.
void ask_drop_confirmation(UiState& ui, PendingDrop drop, float x, float y, bool save);

}  // namespace quorin::ui
