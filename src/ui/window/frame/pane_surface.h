#pragma once

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// The panes: each pane's view with its chrome and footer, and the splits
// between them. Their steps, as the frame list runs them.

// The panes the frame draws, the detail columns refitted to them and the
// view levels followed.
void panes_lay_out(FrameRun& run);
// The tab strips over the panes: their tabs placed and sliding.
void tab_strips_lay_out(FrameRun& run);
// What the shown views draw: welcome pages, column breadcrumbs, settled
// scrolls, shaped rows, the grids' item glides, terminals, the tabs' notes,
// the history lists' labels and the view buttons' zoom texts.
void pane_views_lay_out(FrameRun& run);

// Layer 0, each pane faded by its lifts: the chrome with the view, then the
// scroll bars, then the footers; then the swap ghosts and split dividers.
void panes_paint_chrome(FrameRun& run);
void panes_paint_scrollbars(FrameRun& run);
void panes_paint_footers(FrameRun& run);
void panes_paint_splits(FrameRun& run);
// Layer 1, each clipped to its pane: the history lists, the folder lists,
// then the footers' controls; the note of a tab under the pointer hangs
// from its tab, over the pane's body.
void panes_paint_history_lists(FrameRun& run);
void panes_paint_folder_lists(FrameRun& run);
void panes_paint_tab_notes(FrameRun& run);
void panes_paint_footer_controls(FrameRun& run);

}  // namespace quorin::ui
