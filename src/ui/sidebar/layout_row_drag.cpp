/*
 * Turns the pointer's position during a drag of a Layouts row into an offset and a slot, and
 * carries out the move in the layout library. The offset, the slot and the move share one count of
 * movable rows, so a slot from the drag is an index the move accepts as long as the rows stay the
 * same. After a move the rows are rebuilt from the library instead of being swapped in place.
 */
#include "ui/sidebar/layout_row_drag.h"

#include <algorithm>
#include <cmath>

#include "store/layouts/shared_layouts.h"
#include "ui/sidebar/model_rows.h"
#include "ui/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

float layout_row_height(const SidebarFrame& f, std::size_t section) {
  const SidebarSection& sec = f.sidebar->sections[section];
  return sec.rows.empty() ? 0.0F : sidebar_item_row_height(sec, sec.rows.front(), f.metrics);
}

}  // namespace

// The first of the current-layout and scene rows ends the movable part: with 6 rows and those two
// at 4 and 5, the count is 4.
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
  // The top of the last movable slot: 4 rows of 20 px give 60.
  const float highest = static_cast<float>(movable > 0 ? movable - 1 : 0) * layout_row_height(f, section);
  return std::clamp(y - grab - layout_row_top(f, section, 0), 0.0F, highest);
}

std::size_t layout_drag_slot(const SidebarFrame& f, std::size_t section, float y, float grab) {
  const float height = layout_row_height(f, section);
  const std::size_t movable = movable_layout_row_count(*f.sidebar, section);
  if (height <= 0 || movable == 0) return 0;
  // Half a row rounds up: with 20 px rows an offset of 29 gives slot 1 and 30 gives slot 2.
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
