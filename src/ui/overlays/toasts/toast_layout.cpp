/*
 * Shapes toast texts and derives the geometry that painting and hit-testing share. Rectangles are
 * computed afresh on each call from the list order and the shaped widths, so nothing positional is
 * stored in a toast. A toast's place depends on the heights of the newer ones after it in the
 * list; older ones do not affect it. An unshaped toast still gets a rectangle, measured as if its
 * texts had no width.
 */
#include "ui/overlays/toasts/toast_layout.h"

#include <algorithm>
#include <cmath>

#include "text/shape_text.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

namespace {

constexpr float kMessageWrapWidth = 520.0F;
constexpr float kToastGap = 8.0F;
constexpr float kBottomMargin = 28.0F;
constexpr float kToastButtonGap = 18.0F;

float toast_label_width(const std::optional<text::TextLayout>& label) { return label ? text::text_width(*label) : 0.0F; }

std::size_t message_lines(const Toast& toast) {
  if (!toast.shapes || toast.shapes->message.runs.empty()) return 0;
  return text::line_count(toast.shapes->message);
}

float message_width(const Toast& toast) { return toast.shapes ? text::text_width(toast.shapes->message) : 0.0F; }

float toast_button_width(const Toast& toast, bool first) {
  if (!toast.shapes) return 0.0F;
  return toast_label_width(first ? toast.shapes->button0 : toast.shapes->button1);
}

std::optional<text::TextLayout> shape_label(text::FontContext& fonts, const std::optional<ToastButton>& button) {
  if (!button) return std::nullopt;
  return text::shape_ui_label(fonts, button->label);
}

}  // namespace

void shape_toasts(ToastList& list, text::FontContext& fonts) {
  const float size = text::ui_font_size();
  for (Toast& toast : list.toasts) {
    // Only the font size is compared, so a message or label edited in place keeps its old layout
    // until the shapes are reset.
    if (toast.shapes && toast.shapes->font_size == size) continue;
    // A new object replaces the old one instead of being edited, so another holder of the old
    // pointer keeps a consistent layout.
    auto shapes = std::make_shared<ToastShapes>();
    shapes->message = text::shape_wrapped_text(fonts, toast.message, kMessageWrapWidth, size, text::ui_line_height());
    shapes->button0 = shape_label(fonts, toast.button0);
    shapes->button1 = shape_label(fonts, toast.button1);
    shapes->font_size = size;
    toast.shapes = std::move(shapes);
  }
}

float toast_text_height(const Toast& toast) {
  const std::size_t lines = message_lines(toast);
  // The line count is unsigned, so zero must not reach the subtraction, where it would wrap to a
  // huge height.
  return 34.0F + static_cast<float>(lines > 1 ? lines - 1 : 0) * text::ui_line_height();
}

Rect toast_rect(const ToastList& list, std::size_t index, float area_width, float area_height) {
  const Toast& toast = list.toasts[index];
  const float h = toast_text_height(toast);
  // Sums the newer toasts below this one. With three one-line toasts in an area 600 high, the tops
  // from newest to oldest are 538, 496 and 454.
  float above = 0.0F;
  for (std::size_t j = index + 1; j < list.toasts.size(); ++j) above += toast_text_height(list.toasts[j]) + kToastGap;
  // 17 px lie left of the message and 14 right of it. A 200 px message with one 40 px button gives
  // 200 + 31 + 58 = 289.
  float w = message_width(toast) + 17.0F + 14.0F;
  if (toast.button1) w += toast_button_width(toast, false) + kToastButtonGap;
  if (toast.button0) w += toast_button_width(toast, true) + kToastButtonGap;
  w = std::max(w, 120.0F);
  return Rect{std::round((area_width - w) / 2.0F), area_height - kBottomMargin - h - above, w, h};
}

std::pair<std::optional<Rect>, std::optional<Rect>> toast_button_rects(const ToastList& list, std::size_t index,
                                                                       float area_width, float area_height) {
  const Toast& toast = list.toasts[index];
  const Rect r = toast_rect(list, index, area_width, area_height);
  float right = r.x + r.width;
  // Each placed button moves the shared right edge leftwards, so button 0 must be placed first. An
  // absent button leaves the edge alone, and button 1 then takes the far right.
  const auto place = [&](bool present, bool first) -> std::optional<Rect> {
    if (!present) return std::nullopt;
    // The 14 px are 7 on each side of the label; the painter starts the label 7 px in.
    const float bw = toast_button_width(toast, first) + 14.0F;
    const Rect button{right - bw, r.y, bw, r.height};
    right -= bw + kToastButtonGap;
    return button;
  };
  auto b0 = place(toast.button0.has_value(), true);
  auto b1 = place(toast.button1.has_value(), false);
  return {b0, b1};
}

std::optional<ToastHit> toast_hit_test(const ToastList& list, float area_width, float area_height, float x, float y) {
  for (std::size_t i = first_visible_toast(list); i < list.toasts.size(); ++i) {
    const Toast& toast = list.toasts[i];
    // Button rectangles lie within the toast's height and over its body, so testing the body first
    // would swallow their hits.
    const auto [b0, b1] = toast_button_rects(list, i, area_width, area_height);
    if (b0 && touches_point(*b0, x, y)) return ToastHit{i, toast.button0->action, toast.button0->entry};
    if (b1 && touches_point(*b1, x, y)) return ToastHit{i, toast.button1->action, toast.button1->entry};
    if (touches_point(toast_rect(list, i, area_width, area_height), x, y)) return ToastHit{i, std::nullopt, std::nullopt};
  }
  return std::nullopt;
}

bool toast_hit(const ToastList& list, float area_width, float area_height, float x, float y) {
  return toast_hit_test(list, area_width, area_height, x, y).has_value();
}

}  // namespace quorin::ui
