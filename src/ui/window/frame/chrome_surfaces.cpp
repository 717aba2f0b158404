/*
 * Connects the window's bars, panels and drag feedback to the steps of a frame. Each step takes
 * the shared FrameRun and hands parts of its window state to the function that does the work; the
 * paint steps draw into run.frame(). Steps that report movement OR their answer into
 * run.unsettled, so a surface at rest does not clear what another one reported. The enable states
 * must be taken before the quick bar is painted, since its painters read them from the run.
 */
#include "ui/window/frame/chrome_surfaces.h"

#include "fs/tree/dir_tree.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/chrome/activity/activity_panel_paint.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/chrome/quickbar/quick_bar_paint.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_steps.h"
#include "ui/chrome/sidebar/storage_rows.h"
#include "ui/chrome/topband/top_band_paint.h"
#include "ui/chrome/transfers/transfer_pill_step.h"
#include "ui/chrome/transfers/transfer_pill_texts.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/window/input/action_table.h"
#include "ui/window/drag/drag_auto_scroll.h"
#include "ui/window/drag/drag_feedback.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/window/frame/folder_picker_frame.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/window/input/quick_bar_services.h"
#include "ui/window/frame/sidebar_window_steps.h"
#include "ui/window/frame/window_sidebar_paint.h"

namespace quorin::ui {

namespace {

// What the bar's painters need for the frame's window.
QuickBarPaintContext quick_bar_paint_context(const FrameRun& run) {
  // run.layers is read directly here, and C++ leaves open whether a caller's run.frame() argument
  // is evaluated before this call, so the layers must already be there when a quick bar paint step
  // starts.
  const UiState& ui = run.ui;
  const auto width = static_cast<float>(run.layers->surface_width);
  // The bar starts right of the open sidebar.
  return QuickBarPaintContext{.palette = store::theme_palette(),
                              .ellipsis = ui.shared_labels.ellipsis,
                              .window_width = width,
                              .sidebar_width = sidebar_occupied_width(*ui.sidebar, width),
                              .metrics = current_quick_bar_metrics(),
                              .enable = run.quick_bar_enable,
                              .capture = ui.pointer.capture,
                              .pointer_x = static_cast<float>(ui.pointer_x),
                              .pointer_y = static_cast<float>(ui.pointer_y),
                              .label_cache = ui.shared_labels.cache};
}

}  // namespace

// Switching animations off takes the same path as a dt of 0: both pass false as the last argument.
void sidebar_advance(FrameRun& run) {
  // The first frame (dt 0) lands the sidebar at its width for this window;
  // the panes take what it leaves.
  run.unsettled |=
      step_sidebar(*run.ui.sidebar, run.step.dt, store::look_settings().animations && run.step.dt > 0);
}

// The search belongs to the window's state and the filter to the sidebar's, so results need this
// step to cross over.
void sidebar_take_search_results(FrameRun& run) {
  take_search_results(run.ui.sidebar->filter, run.ui.name_search, run.fonts);
}

void sidebar_lay_out(FrameRun& run) {
  // Before the sidebar takes its rows and before the pointer is tested:
  // the sections shown in tabs leave it.
  collect_window_hosted_panels(run.ui, drawn_pane_layout(run.ui, run.area).rects);
  // Settings are read anew on each call and passed in, so a change to tree following or hidden
  // items reaches the sidebar without a notification. Any visibility mode other than 0 counts as
  // showing hidden items.
  run.unsettled |= prepare_sidebar_frame(run.ui, run.fonts,
                                         SidebarStepInputs{.tree = fs::dir_tree(),
                                                           .storage = real_storage_sources(),
                                                           .storage_stamp = current_storage_rows_stamp(),
                                                           .follow_folder = store::sidebar_tree_follow(),
                                                           .show_hidden = store::visibility_mode() != 0,
                                                           .metrics = current_sidebar_metrics(),
                                                           .window_width = run.logical_width(),
                                                           .window_height = run.logical_height(),
                                                           .dt = run.step.dt});
}

void sidebar_paint(FrameRun& run) { paint_window_sidebar(run.frame(), run.ui); }

// The bar is rebuilt when a store it was built from changed.
void quick_bar_lay_out(FrameRun& run) {
  // The services object lives only for this call, so the bar must not hold on to it.
  WindowQuickBarServices services(run.ui, run.fonts, run.tab_context);
  refresh_quick_bar(run.ui.quick_bar, services);
}

// Kept on the run, so that the bar and its pop-ups, painted in separate steps, can show the same
// states.
void quick_bar_take_enable(FrameRun& run) { run.quick_bar_enable = enabled_actions(run.ui); }

void quick_bar_advance(FrameRun& run) {
  run.unsettled |= animate_quick_bar_slides(run.ui, run.logical_width(), run.step.dt);
}

void quick_bar_paint(FrameRun& run) { draw_quick_bar(run.frame(), run.ui.quick_bar, quick_bar_paint_context(run)); }

// A step apart from quick_bar_paint, which lets the frame draw other surfaces between the bar and
// its lists.
void quick_bar_paint_popups(FrameRun& run) {
  draw_quick_bar_popups(run.frame(), run.ui.quick_bar, quick_bar_paint_context(run));
}

void transfer_pill_advance(FrameRun& run) { run.unsettled |= step_transfer_pill(run.ui.transfer_pill, run.step); }

// One call refreshes both the pill's texts and the top layer's transfer summary, which keeps the
// two from drifting apart.
void transfer_pill_lay_out(FrameRun& run) {
  refresh_transfer_pill_texts(run.ui.transfer_pill, run.ui.top_layer.transfer_summary, run.fonts, run.step.dt);
}

void activity_panel_lay_out(FrameRun& run) {
  UiState& ui = run.ui;
  // The open flag is passed on rather than guarding the call, so a closed panel is prepared too,
  // and movement it still reports counts toward run.unsettled.
  run.unsettled |= prepare_activity_panel(
      ui.activity, ui.activity_panel_open,
      ActivityTooltip{.tooltip = ui.top_layer.tooltip, .pointer_x = static_cast<float>(ui.pointer_x)}, run.fonts,
      run.logical_width(), run.logical_height(), run.step.dt);
}

void activity_panel_paint(FrameRun& run) {
  gpu::FrameLayers& layers = run.frame();
  draw_activity_panel(layers, run.ui.activity, run.ui.activity_panel_open, store::theme_palette(),
                      static_cast<float>(layers.surface_width), static_cast<float>(layers.surface_height),
                      frame_glyph_size(store::font_size()));
}

void top_band_paint(FrameRun& run) {
  const UiState& ui = run.ui;
  gpu::FrameLayers& layers = run.frame();
  const TopBandControls controls{.pointer_x = static_cast<float>(ui.pointer_x),
                                 .pointer_y = static_cast<float>(ui.pointer_y),
                                 .main_menu_open = ui.small_menus.main.open,
                                 .sidebar_open = ui.sidebar->focus.open,
                                 .activity_open = ui.activity_panel_open};
  // The band is given the quick bar's current row height, so a change of that height reaches its
  // buttons in the same frame.
  draw_top_band_controls(layers, controls, store::theme_palette(), static_cast<float>(layers.surface_width),
                         quick_bar_row_height());
}

void drags_advance(FrameRun& run) {
  // A pointer held still near an edge sends no events, so the scrolling is driven by frame time
  // and not by input.
  run.unsettled |= step_drag_auto_scroll(run.ui, run.area, run.step.dt, run.drag_scroll_hold);
}

void drags_paint(FrameRun& run) {
  gpu::FrameLayers& layers = run.frame();
  // Goes into layer 1 alone, so targets and ghosts do not depend on what is added to layer 0
  // before or after them.
  draw_drag_feedback(layers.layers[1], run.ui, run.layout, layers.surface_width, layers.surface_height,
                     store::theme_palette(), frame_glyph_size(store::font_size()));
}

}  // namespace quorin::ui
