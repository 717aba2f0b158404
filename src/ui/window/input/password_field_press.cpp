/*
 * Gives the keyboard to the password box of a preview, either by a press on it or on request.
 */
#include "ui/window/input/password_field_press.h"

#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/window/geometry/card_field_anchor.h"

namespace quorin::ui {

namespace {

// The text area lies 8 px inside the box on each side.
constexpr float kBoxInset = 8.0F;

}  // namespace

bool press_password_field(UiState& ui, const PreviewOverlayPress& press,
                          const std::function<void(float, float)>& field_click) {
  if (!ui.preview_password) return false;
  const std::optional<Rect> text =
      card_field_text_area(ui, TextFocusKind::PreviewPassword, press.window_w, press.window_h);
  if (!text) return false;
  // The box is rebuilt from its text area: text at x 100 and 200 wide gives a box at x 92 and 216
  // wide. Height is not widened.
  const Rect box{text->x - kBoxInset, text->y, text->width + 2 * kBoxInset, text->height};
  if (!touches_point(box, press.x, press.y)) return false;
  ui.preview_password->focused = true;
  // Without a handler the caret stays put, but the press still counts as taken.
  if (field_click) field_click(press.x, press.y);
  return true;
}

bool focus_password_field(UiState& ui) {
  if (!ui.preview_password || ui.preview_password->focused) return false;
  ui.preview_password->focused = true;
  return true;
}

}  // namespace quorin::ui
