#pragma once

#include <cstdint>

#include "text/font_context.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/overlays/picker/folder_picker.h"
#include "ui/kit/paint/animated_run.h"

namespace quorin::ui {

struct Sidebar;

// The rail rows opening or shutting under their section header or bookmark
// folder, with the fold's progress; count 0 and progress 1 when no block
// moves.
AnimatedRun folder_picker_expanding_block(const FolderPicker& picker);

// How far row 0 lies above the rail's top: the eased first row, through the
// moving block.
float rail_scroll_offset(const FolderPicker& picker, const AnimatedRun& block);

// The rail row drawn at `y` below the rail's top, with the scroll and the
// moving block; none below the last row.
std::optional<std::size_t> rail_row_at(const FolderPicker& picker, float y);

// One frame of the rail's motion: the drawn first row eases towards
// `rail_scroll`, and the fold animation moves; a section or folder that
// finished shutting leaves the rail. True while anything moves.
bool step_folder_picker_motion(FolderPicker& picker, text::FontContext& fonts, float step_seconds);

// A bookmark folder of the rail folds or unfolds, in the bookmark store
// (which the sidebar shares) and in the rail, animated.
void toggle_rail_bookmark_folder(FolderPicker& picker, Sidebar& sidebar, text::FontContext& fonts,
                                 std::uint32_t folder_id);

// Starts the drag of the rail's right edge; `grab` is the press x minus the
// edge.
void begin_rail_resize(DragCapture& pointer_capture, float grab);
// The rail's edge follows the pointer while its drag is under way: the
// width setting becomes (x − grab) − the rail's left, within 110..320.
// True when the width changed.
bool drag_rail_edge(const DragCapture& pointer_capture, const FolderPicker& picker, float window_width,
                    float window_height, float x);

}  // namespace quorin::ui
