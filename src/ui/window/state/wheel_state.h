#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/window/state/wheel_steps.h"

namespace quorin::ui {

// The consumers that turn trackpad pixels into whole steps, one notch slot
// each, and the pixels one of their notches takes.
enum class NotchSlot : std::uint8_t {
  CycleView = 0,    // the wheel chord bound to cycling the view
  Covers = 1,       // a folder item's cover thumbnails
  Pages = 2,        // the page of a multi-page preview
  PreviewZoom = 3,  // zooming a preview under the pointer
  UiScale = 4,      // the UI-scale row of the settings list
  ViewPopup = 5,    // the view pop-up of a pane's toolbar
  Sort = 6,         // the sort-key selector
  Group = 7,        // the grouping selector
  Layout = 8,       // the layout selector
  Header = 9,       // the other pane-header controls
};
inline constexpr std::size_t kNotchSlotCount = 10;
inline constexpr std::array<float, kNotchSlotCount> kNotchPixels{100, 56, 90, 56, 60, 100, 100, 100, 100, 100};

// A wheel step on the sort or grouping selector whose row rebuild waits for
// the next frame: the pane, the value before the first step and the
// direction the steps went.
struct PendingWheelChange {
  std::uint32_t pane_id = 0;
  std::uint8_t old_value = 0;
  std::int32_t steps = 0;
};

// A window's wheel and pinch state.
struct WheelState {
  bool gesture_active = false;
  std::array<WheelAccumulator, kNotchSlotCount> notch_slots{};
  bool pinch_active = false;
  float pinch_remainder = 0.0F;
  std::optional<PendingWheelChange> pending_sort;
  std::optional<PendingWheelChange> pending_group;
};

}  // namespace quorin::ui
