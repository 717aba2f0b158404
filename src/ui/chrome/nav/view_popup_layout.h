#pragma once

#include <cstddef>
#include <cstdint>

#include "fs/tabs/view_enums.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The pop-up above the toolbar's view button: a four-segment view switch,
// a size slider between a minus and a plus button, and a text row with a
// settings button. Pane-local, like the toolbar.
struct ViewPopupLayout {
  Rect frame;
  Rect view_switch;
  Rect slider;
  Rect minus;
  Rect plus;
  Rect text_row;
  Rect settings;
};
ViewPopupLayout view_popup_layout(const ToolbarLayout& toolbar);

// What a point of the view pop-up is on; `value` is the view mode of a
// switch segment or the size level of the slider.
enum class ViewPopupElement : std::uint8_t {
  ViewSwitch = 0,
  Slider = 1,
  Minus = 2,
  Plus = 3,
  Settings = 4,
  Inside = 5,
  Outside = 255,
};
struct ViewPopupHit {
  ViewPopupElement element = ViewPopupElement::Outside;
  std::size_t value = 0;
  bool operator==(const ViewPopupHit&) const = default;
};
// The segments show, left to right, gallery, columns, details and icons.
// The slider's stops, one per size level of the view, lie 5 px in from its
// ends and evenly apart; the nearest stop answers.
ViewPopupHit view_popup_hit(const ToolbarLayout& toolbar, fs::ViewMode mode, float x, float y);

// Inside the view pop-up or the bridge down to its button.
bool view_popup_contains(const ToolbarLayout& toolbar, float x, float y);

// The dock-side chooser above the details-panel button: four 22-px buttons
// stacked upwards. The side under the point (0 bottom, 1 top, 2 left,
// 3 right from the lowest up), or 255; only while the chooser is more than
// half revealed and the details-panel button shows.
inline constexpr std::uint8_t kNoDockSide = 255;
std::uint8_t dock_button_at(const ToolbarLayout& toolbar, float reveal, float x, float y);
// The chooser button of a tab's preview side (0 left, 1 right, 2 top,
// 3 bottom): left 2, right 3, top 1, bottom 0.
std::uint8_t dock_button_of_preview_side(std::uint8_t preview_side);

}  // namespace quorin::ui
