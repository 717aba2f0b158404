#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "ui/chrome/quickbar/quick_bar_actions.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"

namespace quorin::ui {

// Where the dragged cell would land with the pointer at (x, y).
std::pair<QuickBarDropKind, std::uint64_t> quick_bar_drop_target(const QuickBarView& view, std::size_t cell, float x,
                                                                 float y);

// Where the dragged cell is drawn for the pointer and the grab offset: held
// in its own row near the bar, free away from it; none without a place in
// the layout.
std::optional<std::pair<float, float>> quick_bar_drag_pos(const QuickBarView& view, std::size_t cell, float x,
                                                          float y, float grab_x, float grab_y);

// The drop-slot geometry of a laid-out bar.
class LaidOutQuickBar final : public QuickBarDropGeometry {
 public:
  explicit LaidOutQuickBar(QuickBarView view) : view_(view) {}
  std::pair<QuickBarDropKind, std::uint64_t> drop_target(std::size_t cell, float x, float y) const override {
    return quick_bar_drop_target(view_, cell, x, y);
  }
  std::optional<std::pair<float, float>> drag_position(std::size_t cell, float x, float y, float grab_x,
                                                       float grab_y) const override {
    return quick_bar_drag_pos(view_, cell, x, y, grab_x, grab_y);
  }

 private:
  QuickBarView view_;
};

// Sets the cell's slide position, or appends one, while slides run.
void set_quick_bar_slide_pos(QuickBar& bar, std::size_t cell, float x, float y);

// Where each laid-out cell slides to for the current drop slot.
std::vector<QuickBarSlidePos> quick_bar_slide_targets(const QuickBar& bar, std::span<const QuickBarItemRect> items,
                                                      const QuickBarDropSlot& slot);

}  // namespace quorin::ui
