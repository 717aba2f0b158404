#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/picker/folder_picker.h"
#include "ui/kit/geometry/rect.h"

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

}  // namespace quorin::ui
