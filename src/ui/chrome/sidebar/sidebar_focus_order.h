#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// The flat keyboard-focus order: the filter hits while the filter holds
// text; otherwise each section's header followed, when the section is
// shown in an expanded panel, by its rows.
std::vector<SidebarFocusEntry> focus_order(const Sidebar& s);

// The focus's place in the order (a row no longer there falls back to its
// section's header, anything else to the first entry); none while nothing
// has the focus or the order is empty.
std::optional<std::size_t> focus_position(const Sidebar& s, const std::vector<SidebarFocusEntry>& order);
std::optional<std::size_t> focus_position(const Sidebar& s);

std::optional<SidebarFocusEntry> focused_entry(const Sidebar& s);

// Focuses the entry at the index (clamped); a header or row also becomes
// its panel's shown tab. An empty order drops the focus.
void focus_entry_at(Sidebar& s, const std::vector<SidebarFocusEntry>& order, std::size_t index);

// Moves the focus along the order; true when its position changed.
bool move_focus(Sidebar& s, std::ptrdiff_t delta);
// The first entry (negative direction) or the last; true when that changed
// the focus.
bool focus_edge(Sidebar& s, int direction);
// Focuses the header of the section at the index, when it is in the order.
void focus_section_header(Sidebar& s, std::size_t section);

// Scrolls the focused row or filter hit into view.
void reveal_focused_entry(Sidebar& s, const SidebarMetrics& m, float window_width, float window_height);

}  // namespace quorin::ui
