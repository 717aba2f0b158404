/*
 * Steps through the view modes by their position in one fixed array.
 */
#include "ui/chrome/footer/view_mode_order.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin::ui {

namespace {

using fs::ViewMode;

constexpr std::array<ViewMode, 4> kStepOrder = {ViewMode::Gallery, ViewMode::Columns, ViewMode::Details,
                                                ViewMode::Icons};

}  // namespace

std::optional<ViewMode> step_view_mode(ViewMode mode, int step) {
  // The position stays signed, so stepping back from the gallery gives -1 and is caught below.
  const auto at = std::find(kStepOrder.begin(), kStepOrder.end(), mode) - kStepOrder.begin();
  // Only the sign of `step` counts; 0 steps forward like 1.
  const auto next = at + (step < 0 ? -1 : 1);
  if (next < 0 || next >= static_cast<std::ptrdiff_t>(kStepOrder.size())) return std::nullopt;
  return kStepOrder[static_cast<std::size_t>(next)];
}

ViewMode next_view_mode_wrapping(ViewMode mode) { return step_view_mode(mode, 1).value_or(kStepOrder.front()); }

}  // namespace quorin::ui
