#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "text/font_context.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/toasts/toast.h"

namespace quorin::ui {

// Lays out the texts of every toast that has none yet, or that was shaped
// at another font size: the message wrapped into lines of at most 520 px,
// each button label on one line. Call before drawing or hit-testing.
void shape_toasts(ToastList& list, text::FontContext& fonts);

// 34 px for one line (or none), each further line one UI line more.
float toast_text_height(const Toast& toast);

// Where toast `index` sits in an area: centred, the newest lowest, each
// older one 8 px above the next newer one. The area is the surface, its
// bottom raised by whatever the caller keeps clear below the toasts.
Rect toast_rect(const ToastList& list, std::size_t index, float area_width, float area_height);

// The rectangles of buttons 0 and 1; button 0 is the rightmost.
std::pair<std::optional<Rect>, std::optional<Rect>> toast_button_rects(const ToastList& list, std::size_t index,
                                                                       float area_width, float area_height);

// What a point hits among the shown toasts, older ones first, a toast's
// buttons before its body.
struct ToastHit {
  std::size_t index = 0;
  std::optional<std::uint8_t> action;  // a button's action; none for the body
  std::optional<std::uint64_t> entry = std::nullopt;  // the activity entry the button works on
  bool operator==(const ToastHit&) const = default;
};
std::optional<ToastHit> toast_hit_test(const ToastList& list, float area_width, float area_height, float x, float y);
bool toast_hit(const ToastList& list, float area_width, float area_height, float x, float y);

}  // namespace quorin::ui
