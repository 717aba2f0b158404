#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/panes/pane_layout.h"
#include "ui/picker/folder_picker.h"
#include "ui/rect.h"

namespace quorin::ui {

inline constexpr float kPickerRailRowHeight = 26.0F;

// The rail's width for the stored width: clamped to 110..320, 150 when the
// setting is unset (0 or less).
float picker_rail_width(float setting);

// Where everything of the picker lies for a window size.
struct FolderPickerLayout {
  Rect modal, content, list, view, confirm, cancel;
  float body_height = 0;
  std::size_t visible_rows = 1;
};

// From the dialog's wanted height, the stored rail width and the two
// button widths.
FolderPickerLayout folder_picker_layout_for(float window_width, float window_height, float wanted_height,
                                            float rail_setting, float confirm_width, float cancel_width);
// The picker's own layout, from its texts and the current setting.
FolderPickerLayout folder_picker_layout(const FolderPicker& picker, float window_width, float window_height);

// Keeps the first drawn rail row where the rows still fill the rail.
void clamp_rail_scroll(FolderPicker& picker, std::size_t visible_rows);

FolderPickerHit folder_picker_hit(const FolderPicker& picker, float window_width, float window_height, float x,
                                  float y);
bool folder_picker_view_hit(const FolderPicker& picker, float window_width, float window_height, float x, float y);
bool folder_picker_view_hit_at_pointer(const UiState& ui, float window_width, float window_height);

// The picker pane's id and where its view is drawn, while the picker is
// open with its pane.
std::optional<std::pair<std::uint32_t, Rect>> folder_picker_view_slot(const UiState& ui, float window_width,
                                                                        float window_height);

// The panes a frame draws: the window's tree and, while the picker shows
// its view, that view's pane last.
PaneLayout drawn_pane_layout(const UiState& ui, const Rect& content);

// Once a frame while the picker is open: its view goes where the layout
// puts it, the rail follows the mounted volumes, its scroll stays in range
// and its scroll and fold move on by `step_seconds`. True while they move.
bool prepare_folder_picker(UiState& ui, text::FontContext& fonts, float window_width, float window_height,
                           float step_seconds);

}  // namespace quorin::ui
