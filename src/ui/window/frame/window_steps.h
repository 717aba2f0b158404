#pragma once

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// The window-wide steps of a frame that fall between the surfaces' own, as
// the frame list runs them.

// The frame clock: the first step is 0 and a long pause counts as one
// 30-Hz step.
void window_start_clock(FrameRun& run);
// Every tab's view takes up what its folder model noted and no step of
// the window took up yet (most steps follow their model steps at once).
void window_follow_tab_models(FrameRun& run);
// The window's animated values (see animate_window).
void window_advance(FrameRun& run);
// Wheel steps over the sort and grouping selectors rebuild their rows once
// a frame, however many notches arrived.
void window_commit_wheel_selectors(FrameRun& run);
// How this frame starts the loads it collects, taken before anything moves.
void window_take_load_starters(FrameRun& run);
// The logical size, which the sidebar records as the window's width.
void window_take_size(FrameRun& run);
// The area the panes take: what the sidebar, the quick bar and the pill
// leave.
void window_take_content_area(FrameRun& run);
// Tabs that show a sidebar section the settings hide close.
void window_close_hidden_section_tabs(FrameRun& run);
// The preview hints count while shown.
void window_advance_quick_look_hint(FrameRun& run);
// Tabs on This PC and on devices are listed again when volumes or devices
// came or went.
void window_reload_storage_locations(FrameRun& run);
// The loads the steps asked for start.
void window_start_loads(FrameRun& run);
// The renderer for the window's surface; the frame stops without one.
void window_ready_renderer(FrameRun& run);
// The icons of every row on screen are placed before composing, so the
// painters find them in the window's map.
void window_place_icons(FrameRun& run);
// One look at the clipboard per frame: the painters fade the cut items.
void window_note_cut_items(FrameRun& run);
// The theme's colour roles and the frame's empty layers; the tooltip
// candidate of this frame starts empty.
void window_open_layers(FrameRun& run);
// The layers merged into what the renderer draws.
void window_merge_layers(FrameRun& run);

}  // namespace quorin::ui
