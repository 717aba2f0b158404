#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// A run of section-list indices [first, end).
struct SectionRange {
  std::size_t first = 0;
  std::size_t end = 0;
  bool operator==(const SectionRange&) const = default;
};

// Whether the kind is hidden globally (the hidden-sections setting) or in
// this window.
bool section_hidden(const Sidebar& s, SidebarSectionKind kind);

// The section-list index of the kind's section, none when it is missing.
std::optional<std::size_t> section_index_of(const Sidebar& s, SidebarSectionKind kind);

// The panel whose run holds section `i` (past the end: the last; no
// panels: 0).
std::size_t panel_holding_index(std::span<const SidebarPanel> panels, std::size_t i);

// Panel indices at or past the panel count denote hosted panels.
SectionRange panel_section_range(const Sidebar& s, std::size_t p);
// The panel's tabs: the indices of its range whose section is not hidden.
std::vector<std::size_t> panel_sections(const Sidebar& s, std::size_t p);
SidebarSectionKind panel_section_kind(const Sidebar& s, std::size_t p);
std::optional<std::size_t> panel_section_index(const Sidebar& s, std::size_t p);
bool section_is_shown(const Sidebar& s, SidebarSectionKind kind);
// The panel showing section `i`: a hosted one, the sidebar panel holding
// it, or (hidden here) the panel count plus the hosted count.
std::size_t panel_of_section(const Sidebar& s, std::size_t i);

// The hosted panel showing the kind, as its index in the hosted list.
std::optional<std::size_t> find_hosted_panel(const Sidebar& s, SidebarSectionKind kind);

// The Tags section's index, and the tag id of one of its rows.
std::optional<std::size_t> tags_section_index(const Sidebar& s);
std::optional<std::uint32_t> tag_id_of_row(const Sidebar& s, std::size_t row);

// Makes the kind the selected tab of the panel holding it.
void show_section_kind(Sidebar& s, SidebarSectionKind kind);

// Moves section `i` into panel `target` at `position` of its range (past
// the end: at the end).
void move_section_to_panel(Sidebar& s, std::size_t i, std::size_t target, std::size_t position);

// Drops a dragged section; true when anything changed.
bool drop_section_tab(Sidebar& s, SidebarSectionKind kind, const SectionDropTarget& target);

// Drops empty panels (none left: one holding everything, Bookmarks
// selected), ends the split memory and the weight and collapse animations,
// and makes the weights sum to 1.
void normalise_panels(Sidebar& s);

void set_panel_collapsed(Sidebar& s, std::size_t p, bool collapsed);
void toggle_panel_collapsed(Sidebar& s, std::size_t p);

// True when any inline editor (tag editor, renames, network-place input) is
// open; `close_sidebar_editors` closes all of them and the row menus.
bool sidebar_is_editing(const Sidebar& s);
void close_sidebar_editors(Sidebar& s);
// Closes the tag menu; true when it was open.
bool close_tag_menu(Sidebar& s);

}  // namespace quorin::ui
