/*
 * Works out where the transfer pill and its buttons lie, from the pill's spring positions, row
 * count and shaped labels. The pill's box comes first; the button functions take that box and
 * place themselves from its right edge. Nothing here changes the pill, so callers that pass the
 * same state and window size get the same boxes.
 */
#include "ui/chrome/transfers/transfer_pill.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

constexpr float kRowPitch = 56.0F;
constexpr float kHeadHeight = 34.0F;
constexpr float kButtonHeight = 20.0F;
constexpr float kButtonPad = 12.0F;
constexpr float kEdge = 14.0F;

// Keeps a spring position that runs past its ends from stretching or shifting the pill.
float unit(float v) { return std::clamp(v, 0.0F, 1.0F); }

// Before the labels are shaped a button is only as wide as its padding.
float pill_label_width(const TransferPill& pill, const text::TextLayout TransferPillLabels::*label) {
  return pill.labels ? text::text_width(pill.labels.value().*label) : 0.0F;
}

bool finished(const TransferRow& row) { return row.job && ops::is_finished(row.job->state()); }

// The newest rows are shown: with 7 rows the first shown index is 2.
std::size_t first_shown(const TransferPill& pill) {
  return pill.rows.size() > kTransferRowsShown ? pill.rows.size() - kTransferRowsShown : 0;
}

}  // namespace

Rect transfer_pill_rect(const TransferPill& pill, float window_width, float window_height) {
  const float e = unit(pill.expansion.position);
  const float width = 232.0F + 120.0F * e;
  const float x = std::round((window_width - width) / 2);
  const auto shown = static_cast<float>(std::min(pill.rows.size(), kTransferRowsShown));
  // Three rows fully expanded give 34 + 56 * 3 + 6 = 208 px; collapsed, the head's 34 px remain.
  const float height = kHeadHeight + e * (kRowPitch * shown + 6.0F);
  const float y = window_height - 14.0F - height + (1.0F - unit(pill.appear.position)) * 10.0F;
  return Rect{x, y, width, height};
}

float transfer_pill_reserve(const TransferPill& pill, float window_width, float window_height) {
  if (!(pill.appear.position > 0.001F)) return window_height;
  const float pill_height = transfer_pill_rect(pill, window_width, window_height).height;
  // The extra 20 px are the 14 below the pill and 6 above it.
  return std::max(window_height - std::round(std::min(pill.appear.position, 1.0F) * (pill_height + 20.0F)), 0.0F);
}

std::optional<Rect> transfer_pill_clear_button_rect(const TransferPill& pill, const Rect& r) {
  if (std::none_of(pill.rows.begin(), pill.rows.end(), finished)) return std::nullopt;
  const float width = pill_label_width(pill, &TransferPillLabels::clear_finished) + kButtonPad;
  return Rect{r.x + r.width - kEdge - width, r.y + 7.0F, width, kButtonHeight};
}

TransferRowButtons transfer_row_buttons(const TransferPill& pill, std::size_t index, const Rect& r) {
  // Converted to float before subtracting, so an index ahead of the first shown row goes negative
  // instead of wrapping.
  const float shown_at = static_cast<float>(index) - static_cast<float>(first_shown(pill));
  const float top = r.y + kHeadHeight + shown_at * kRowPitch + 4.0F;
  const float cancel_width = pill_label_width(pill, &TransferPillLabels::cancel) + kButtonPad;
  TransferRowButtons out;
  out.cancel = Rect{r.x + r.width - kEdge - cancel_width, top, cancel_width, kButtonHeight};
  if (index < pill.rows.size() && !finished(pill.rows[index])) {
    const bool paused = pill.rows[index].job && pill.rows[index].job->paused();
    const float width =
        pill_label_width(pill, paused ? &TransferPillLabels::resume : &TransferPillLabels::pause) + kButtonPad;
    out.pause = Rect{out.cancel.x - 6.0F - width, top, width, kButtonHeight};
  }
  return out;
}

}  // namespace quorin::ui
