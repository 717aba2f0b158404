/*
 * Turns a pointer position into an offset and a drop slot for a dragged saved layout, eases the
 * other rows around the gap, and commits the new order to the layout library. The slide reads the
 * dragged row, its offset and its target slot from the sidebar's row_drag, and keeps the current
 * offsets in layout_row_slide between frames. That list is indexed by row, so it has to be
 * reordered along with the rows when a move is committed.
 */
#include "ui/chrome/sidebar/layout_row_drag.h"

#include <algorithm>
#include <cmath>

#include "store/layouts/shared_layouts.h"
#include "ui/kit/paint/animation.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

// The first row's height stands for every row of the section. An empty section gives 0, which
// layout_drag_slot checks before it divides.
float layout_row_height(const SidebarFrame& f, std::size_t section) {
  const SidebarSection& sec = f.sidebar->sections[section];
  return sec.rows.empty() ? 0.0F : sidebar_item_row_height(sec, sec.rows.front(), f.metrics);
}

constexpr float kRowSlideTime = 0.06F;
constexpr float kRowSlideSnap = 0.5F;

const SidebarRowPressDrag* dragged_layout_row(const Sidebar& s) {
  const auto& d = s.row_drag;
  return d && d->started && d->section_kind == SidebarSectionKind::Layouts ? &*d : nullptr;
}

}  // namespace

bool slide_layout_rows(Sidebar& s, const SidebarFrame& f, float dt, bool animate) {
  const auto section = section_index_of(s, SidebarSectionKind::Layouts);
  const SidebarRowPressDrag* d = dragged_layout_row(s);
  if (!section || (!d && !s.layout_row_slide)) {
    s.layout_row_slide.reset();
    return false;
  }
  const std::size_t movable = movable_layout_row_count(s, *section);
  const auto natural = [&](std::size_t r) { return row_offset_in_section(s, *section, r, f.metrics); };
  if (!s.layout_row_slide) s.layout_row_slide.emplace();
  std::vector<float>& slide = *s.layout_row_slide;
  // A new list, or one whose row count no longer fits, starts from the resting places, so the
  // indexes below stay in range.
  if (slide.size() != movable) {
    slide.resize(movable);
    for (std::size_t r = 0; r < movable; ++r) slide[r] = natural(r);
  }
  const float k = animate ? slide_factor(dt, kRowSlideTime) : 1.0F;
  bool moving = false;
  for (std::size_t r = 0; r < movable; ++r) {
    if (d != nullptr && r == d->row) {
      slide[r] = d->layout_offset;
      continue;
    }
    std::size_t slot = r;
    if (d != nullptr) {
      // Dragging row 1 of four to target 2: row 0 keeps slot 0, row 2 closes up to slot 1, and row
      // 3 becomes 2 among the others, then 3 past the gap.
      slot = r < d->row ? r : r - 1;  // among the others
      if (slot >= d->layout_target) ++slot;
    }
    // The call stands left of the || so that every row is eased even once one is known to be
    // moving.
    moving = slide_towards(slide[r], natural(slot), k, kRowSlideSnap) || moving;
  }
  // While the drag lasts the list stays even if all rows have settled, since the dragged row's
  // offset lives in it.
  if (d == nullptr && !moving) s.layout_row_slide.reset();
  return moving;
}

// `to` counts places after the removal: with 20 px rows, {38, 0, 20} moved from 0 to 2 becomes {0,
// 20, 38}.
void carry_layout_slide(Sidebar& s, std::size_t from, std::size_t to) {
  if (!s.layout_row_slide || from >= s.layout_row_slide->size() || to >= s.layout_row_slide->size()) return;
  std::vector<float>& slide = *s.layout_row_slide;
  const float dropped = slide[from];
  slide.erase(slide.begin() + static_cast<std::ptrdiff_t>(from));
  slide.insert(slide.begin() + static_cast<std::ptrdiff_t>(to), dropped);
}

std::size_t movable_layout_row_count(const Sidebar& s, std::size_t section) {
  if (section >= s.sections.size()) return 0;
  std::size_t count = s.sections[section].rows.size();
  if (s.current_layout_row) count = std::min(count, *s.current_layout_row);
  if (s.scene_layout_row) count = std::min(count, *s.scene_layout_row);
  return count;
}

float layout_row_top(const SidebarFrame& f, std::size_t section, std::size_t row) {
  // Rows start 2 px below the body's top, as the hit test places them.
  return section_span(f, section, true).top + 2 + row_offset_in_section(*f.sidebar, section, row, f.metrics);
}

float layout_drag_offset(const SidebarFrame& f, std::size_t section, float y, float grab) {
  const std::size_t movable = movable_layout_row_count(*f.sidebar, section);
  // Three movable rows of 20 px allow offsets 0 to 40. The test for 0 keeps the unsigned
  // subtraction from wrapping.
  const float highest = static_cast<float>(movable > 0 ? movable - 1 : 0) * layout_row_height(f, section);
  return std::clamp(y - grab - layout_row_top(f, section, 0), 0.0F, highest);
}

std::size_t layout_drag_slot(const SidebarFrame& f, std::size_t section, float y, float grab) {
  const float height = layout_row_height(f, section);
  const std::size_t movable = movable_layout_row_count(*f.sidebar, section);
  if (height <= 0 || movable == 0) return 0;
  // Adding a half rounds to the nearest slot: with 20 px rows an offset of 29 gives slot 1 and 31
  // gives slot 2.
  const float slot = std::floor(layout_drag_offset(f, section, y, grab) / height + 0.5F);
  return std::min(static_cast<std::size_t>(std::max(slot, 0.0F)), movable - 1);
}

bool move_layout_row(Sidebar& s, text::FontContext& fonts, std::optional<std::uint64_t> active, std::size_t from,
                     std::size_t to) {
  const auto section = section_index_of(s, SidebarSectionKind::Layouts);
  if (!section) return false;
  const std::size_t movable = movable_layout_row_count(s, *section);
  if (from >= movable || to >= movable) return false;
  // The movable rows are the library's leading entries, in its order.
  if (!store::change_layouts([&](store::LayoutLibrary& library) { return store::move_layout(library, from, to); })) {
    return false;
  }
  store::mark_layouts_dirty();
  refresh_layout_rows(s, fonts, active);
  return true;
}

}  // namespace quorin::ui
