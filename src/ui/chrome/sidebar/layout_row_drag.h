#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// The leading Layouts rows that hold ordinary saved layouts: the rows
// before the unsaved-scene row and the "(Current Layout)" row. Only these
// can be dragged into another order.
std::size_t movable_layout_row_count(const Sidebar& s, std::size_t section);

// The top of Layouts row `row` in window coordinates, as laid out now.
float layout_row_top(const SidebarFrame& f, std::size_t section, std::size_t row);

// The dragged row's offset from the section's top for the pointer at y
// (grabbed `grab` px below the row's top), kept within the movable rows.
float layout_drag_offset(const SidebarFrame& f, std::size_t section, float y, float grab);

// The movable slot the dragged row would move to: the one its middle lies in.
std::size_t layout_drag_slot(const SidebarFrame& f, std::size_t section, float y, float grab);

// One frame of the Layouts rows while a saved layout is dragged: the
// dragged row is drawn where the pointer holds it, the other movable rows
// ease (time constant 0.06 s; at once with `animate` off) towards the
// slots they take with a gap at
// the drop slot. After the drop the rows ease into their new places and
// the list goes once they have settled. True while a row moves.
bool slide_layout_rows(Sidebar& s, const SidebarFrame& f, float dt, bool animate);

// After the dragged row moved from `from` to `to`, its place in the slide
// list moves with it, so it eases from where it was let go.
void carry_layout_slide(Sidebar& s, std::size_t from, std::size_t to);

// Moves the layout of movable row `from` to slot `to` in the layout library
// and rebuilds the Layouts rows; true when the order changed.
bool move_layout_row(Sidebar& s, text::FontContext& fonts, std::optional<std::uint64_t> active, std::size_t from,
                     std::size_t to);

}  // namespace quorin::ui
