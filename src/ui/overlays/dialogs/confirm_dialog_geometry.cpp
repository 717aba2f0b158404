/*
 * Works out where the dialog and its two buttons lie and what a point hits. The button rectangles
 * derive from the dialog's rectangle, and the hit test uses both, so a change to the size moves
 * all of them together. Nothing is cached: the results follow the window size and, once shaped,
 * the button labels.
 */
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"

#include <algorithm>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

namespace {

constexpr float kHeight = 128.0F;
constexpr float kButtonTop = 80.0F;
constexpr float kConfirmButtonHeight = 30.0F;

float base_width(ConfirmKind kind) {
  return kind == ConfirmKind::rename_clash || kind == ConfirmKind::run_command || kind == ConfirmKind::install_plugin
             ? 460.0F
             : 360.0F;
}

float widest_button_label(const ConfirmDialog& d) {
  if (!d.texts) return 0.0F;
  return std::max(text::text_width(d.texts->buttons[0]), text::text_width(d.texts->buttons[1]));
}

}  // namespace

Rect confirm_dialog_rect(const ConfirmDialog& dialog, float window_width, float window_height) {
  const float button = std::max(widest_button_label(dialog) + 32.0F, 96.0F);
  // With a wider label of 170 px a button wants 202, so two need 2 * 202 + 48 = 452, which beats a
  // base of 360. In a 300 px window the width drops to 284 and x to 8.
  const float wanted = std::max(base_width(dialog.kind), 2 * button + 48.0F);
  const float width = std::max(1.0F, std::min(wanted, window_width - 16.0F));
  return Rect{std::max((window_width - width) / 2, 8.0F), std::max((window_height - kHeight) / 2, 8.0F), width,
              kHeight};
}

std::array<Rect, 2> confirm_dialog_button_rects(const ConfirmDialog& dialog, float window_width, float window_height) {
  const Rect r = confirm_dialog_rect(dialog, window_width, window_height);
  // The 48 px are two side margins of 20 and the gap of 8: a 360 px dialog gets buttons 156 wide,
  // at 20 and 184 from its left edge.
  const float each = std::max(r.width - 48.0F, 0.0F) / 2;
  const float right = r.x + r.width - 20.0F;
  const float y = r.y + kButtonTop;
  return {Rect{right - 2 * each - 8.0F, y, each, kConfirmButtonHeight}, Rect{right - each, y, each, kConfirmButtonHeight}};
}

ConfirmDialogHit confirm_dialog_hit(const ConfirmDialog& dialog, float window_width, float window_height, float x,
                                    float y) {
  if (!dialog.open) return {};
  const auto buttons = confirm_dialog_button_rects(dialog, window_width, window_height);
  // The buttons lie inside the dialog, so they are tested before it.
  for (std::uint8_t i = 0; i < buttons.size(); ++i) {
    if (holds_point(buttons[i], x, y)) return ConfirmDialogHit{ConfirmDialogHit::Kind::Button, i};
  }
  if (holds_point(confirm_dialog_rect(dialog, window_width, window_height), x, y)) {
    return ConfirmDialogHit{ConfirmDialogHit::Kind::Inside, 0};
  }
  return {};
}

}  // namespace quorin::ui
