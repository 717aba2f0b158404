/*
 * Animates the quick-bar cells towards their places while an item is dragged and after it is
 * dropped. Starting records each laid-out position in bar.slide, stepping moves those positions
 * once a frame, and renumbering keeps their cell indices right when an item changes place. While
 * bar.slide is unset, stepping and renumbering do nothing.
 */
#include "ui/chrome/quickbar/quick_bar_slides.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/chrome/quickbar/quick_bar_drag.h"

namespace quorin::ui {

namespace {

// How fast a sliding item closes on its target (per second, exponential).
constexpr float kSlideRate = 18.0F;
// Closer than this an item has arrived.
constexpr float kSlideSettle = 0.5F;

float ease(float from, float to, float k) { return from + (to - from) * k; }

}  // namespace

void start_quick_bar_slides(QuickBar& bar, const QuickBarLayout& layout) {
  std::vector<QuickBarSlidePos> slides;
  for (const QuickBarItemRect& item : layout.items) slides.push_back({item.cell, item.rect.x, item.rect.y});
  bar.slide = std::move(slides);
}

// Moving cell 1 to 3 turns the indices 1, 2, 3 into 3, 1, 2. Moving cell 3 to 1 turns them into 2,
// 3, 1.
void renumber_quick_bar_slides(QuickBar& bar, std::size_t from, std::size_t to) {
  if (!bar.slide) return;
  for (QuickBarSlidePos& pos : *bar.slide) {
    if (pos.cell == from) {
      pos.cell = to;
    } else if (from < to && pos.cell > from && pos.cell <= to) {
      --pos.cell;
    } else if (to < from && pos.cell >= to && pos.cell < from) {
      ++pos.cell;
    }
  }
}

bool step_quick_bar_slides(QuickBar& bar, std::span<const QuickBarItemRect> items, const QuickBarDropSlot& slot,
                           float dt) {
  if (!bar.slide) return false;
  const bool dragging = slot.kind != QuickBarDropKind::no_drag;
  // The share of the remaining way covered in this frame, about 26 % for a sixtieth of a second.
  // Being exponential, two short frames cover as much as one of their joint length. A negative
  // time counts as zero.
  const float k = 1.0F - std::exp(-kSlideRate * std::max(dt, 0.0F));
  bool moving = false;
  for (const QuickBarSlidePos& target : quick_bar_slide_targets(bar, items, slot)) {
    if (dragging && target.cell == slot.cell) continue;
    const auto it = std::ranges::find(*bar.slide, target.cell, &QuickBarSlidePos::cell);
    if (it == bar.slide->end()) continue;
    it->x = ease(it->x, target.x, k);
    it->y = ease(it->y, target.y, k);
    // Easing alone only gets nearer, so an item close on both axes is put exactly on its target.
    if (std::abs(it->x - target.x) < kSlideSettle && std::abs(it->y - target.y) < kSlideSettle) {
      it->x = target.x;
      it->y = target.y;
    } else {
      moving = true;
    }
  }
  // During a drag the positions are kept even when all have arrived, since the next drop slot can
  // set new targets.
  if (!moving && !dragging) bar.slide.reset();
  return moving || dragging;
}

}  // namespace quorin::ui
