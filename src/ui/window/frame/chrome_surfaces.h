#pragma once

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// The window's bars and panels around the panes, and what drags draw over
// them. Their steps, as the frame list runs them.

void sidebar_advance(FrameRun& run);
// The window's name search results reach the sidebar's filter.
void sidebar_take_search_results(FrameRun& run);
// The sidebar's sections, rows and filter results for this frame.
void sidebar_lay_out(FrameRun& run);
void sidebar_paint(FrameRun& run);

// The bar rebuilt when a store it was built from changed.
void quick_bar_lay_out(FrameRun& run);
// Its items sliding out of a dragged item's way.
void quick_bar_advance(FrameRun& run);
// The focused tab's enable states its items are drawn with.
void quick_bar_take_enable(FrameRun& run);
void quick_bar_paint(FrameRun& run);
// Its drop-down lists and the dragged item.
void quick_bar_paint_popups(FrameRun& run);

// The pill follows the file jobs and keeps drawing while it shows any.
void transfer_pill_advance(FrameRun& run);
void transfer_pill_lay_out(FrameRun& run);

void activity_panel_lay_out(FrameRun& run);
void activity_panel_paint(FrameRun& run);

// The top band's buttons: main menu, sidebar toggle, activity.
void top_band_paint(FrameRun& run);

// A drag keeps the list under it scrolling near its edges.
void drags_advance(FrameRun& run);
// Drop targets and ghosts.
void drags_paint(FrameRun& run);

}  // namespace quorin::ui
