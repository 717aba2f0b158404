#pragma once

#include <array>
#include <cstdint>

#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The 128-px dialog, wide enough for its kind (360 px, 460 for renames and
// commands) and for two buttons of the wider label, within the window less
// 8 px each side, centred.
Rect confirm_dialog_rect(const ConfirmDialog& dialog, float window_width, float window_height);

// Cancel, then the confirm button: two equal halves of the dialog less its
// margins, 8 px apart, 80 px below its top.
std::array<Rect, 2> confirm_dialog_button_rects(const ConfirmDialog& dialog, float window_width, float window_height);

struct ConfirmDialogHit {
  enum class Kind : std::uint8_t { Button = 0, Inside = 1, Outside = 2 };
  Kind kind = Kind::Outside;
  std::uint8_t button = 0;  // 0 Cancel, 1 confirm
  bool operator==(const ConfirmDialogHit&) const = default;
};
// Outside also while the dialog is closed.
ConfirmDialogHit confirm_dialog_hit(const ConfirmDialog& dialog, float window_width, float window_height, float x,
                                    float y);

}  // namespace quorin::ui
