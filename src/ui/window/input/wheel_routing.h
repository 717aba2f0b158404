#pragma once

#include <cstdint>
#include <functional>

#include "ui/views/file_view/tab.h"
#include "platform/window/window_event.h"
#include "ui/window/state/wheel_services.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// One wheel event of a window: lines of a notched wheel or pixels of a
// trackpad, with the gesture phase; a positive dy is wheel up.
struct WheelEvent {
  double dx = 0, dy = 0;
  bool pixels = false;
  platform::ev::GesturePhase phase = platform::ev::GesturePhase::NoPhase;
};

struct WheelRouting {
  UiState& ui;
  PaneArea area;
  WheelServices& services;
};

// Gives a wheel event to the first consumer under the pointer that takes
// it: the shortcut recorder, the open menus, pop-ups and dialogs, the
// activity panel, the bound wheel action, the pane-header selectors, the
// palette, cover thumbnails, previews, and last `wheel_scroll`.
void route_wheel(WheelRouting& routing, const WheelEvent& event);

// A trackpad pinch: zooms the preview under the pointer continuously, else
// every 0.18 of magnification is one view step of the pane under it.
void route_pinch(WheelRouting& routing, double magnification, platform::ev::GesturePhase phase);

// One view step (+1 or -1) of the pane under the pointer; false when no
// pane is there or nothing changed.
bool cycle_view_under_pointer(UiState& ui, const PaneArea& area, std::int32_t direction);

// Zooms the preview under the pointer in (direction > 0) or out; false for
// direction 0 or when no zoomable preview lies there.
bool zoom_preview_under_pointer(UiState& ui, const WheelServices& services, std::int32_t direction, float x, float y);

// Rebuilds the rows of the tab whose sort key (grouping) the wheel stepped
// since the last frame, once, and starts the drop-down's slide from the
// old value. Run once per frame.
using RowRebuild = std::function<void(Tab&)>;
void commit_wheel_sort(UiState& ui, const RowRebuild& rebuild);
void commit_wheel_grouping(UiState& ui, const RowRebuild& rebuild);
void commit_wheel_sort(UiState& ui);
void commit_wheel_grouping(UiState& ui);

}  // namespace quorin::ui
