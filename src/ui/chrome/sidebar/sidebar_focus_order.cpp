/*
 * Turns the sidebar into one flat list of focus entries and moves the keyboard focus along it. The
 * focus is stored as a kind and a row, not as a place in the list, so each move builds the list
 * afresh, looks up the focus in it and picks the new entry by index. That keeps a stored focus
 * usable after rows, sections or the filter have changed.
 */
#include "ui/chrome/sidebar/sidebar_focus_order.h"

#include <algorithm>

#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

using Kind = SidebarFocusEntry::Kind;

std::uint8_t kind_byte(SidebarSectionKind k) { return static_cast<std::uint8_t>(k); }

}  // namespace

std::vector<SidebarFocusEntry> focus_order(const Sidebar& s) {
  std::vector<SidebarFocusEntry> order;
  if (filter_active(s)) {
    for (std::size_t h = 0; h < s.filter.hit_count; ++h) {
      order.push_back({.kind = Kind::FilterHit, .section_kind = 0, .row = static_cast<std::uint32_t>(h)});
    }
    return order;
  }
  for (std::size_t i = 0; i < s.sections.size(); ++i) {
    const SidebarSection& sec = s.sections[i];
    if (section_hidden(s, sec.kind)) continue;
    order.push_back({.kind = Kind::SectionHeader, .section_kind = kind_byte(sec.kind), .row = 0});
    // The test for no panels comes first because the last test indexes into them. A section that
    // is not the shown one, or whose panel is collapsed, still offers its header, so the keyboard
    // can reach it.
    if (s.panels.empty() || !section_is_shown(s, sec.kind) || s.panels[panel_holding_index(s.panels, i)].collapsed) {
      continue;
    }
    for (std::size_t r = 0; r < sec.rows.size(); ++r) {
      order.push_back({.kind = Kind::Row, .section_kind = kind_byte(sec.kind), .row = static_cast<std::uint32_t>(r)});
    }
  }
  return order;
}

std::optional<std::size_t> focus_position(const Sidebar& s, const std::vector<SidebarFocusEntry>& order) {
  if (!s.focus.focus || order.empty()) return std::nullopt;
  const SidebarFocusEntry& f = *s.focus.focus;
  const auto matches = [&](const SidebarFocusEntry& e) {
    if (e.kind != f.kind) return false;
    switch (e.kind) {
      case Kind::SectionHeader: return e.section_kind == f.section_kind;
      case Kind::Row: return e.section_kind == f.section_kind && e.row == f.row;
      case Kind::FilterHit: return e.row == f.row;
    }
    return false;
  };
  if (const auto it = std::ranges::find_if(order, matches); it != order.end()) {
    return static_cast<std::size_t>(it - order.begin());
  }
  if (f.kind == Kind::Row) {
    // This compares whole entries, so the row has to be 0 here, as focus_order writes it for
    // headers.
    const auto header = std::ranges::find(order, SidebarFocusEntry{Kind::SectionHeader, f.section_kind, 0});
    if (header != order.end()) return static_cast<std::size_t>(header - order.begin());
  }
  return 0;
}

std::optional<std::size_t> focus_position(const Sidebar& s) { return focus_position(s, focus_order(s)); }

std::optional<SidebarFocusEntry> focused_entry(const Sidebar& s) {
  const std::vector<SidebarFocusEntry> order = focus_order(s);
  const auto at = focus_position(s, order);
  return at ? std::optional(order[*at]) : std::nullopt;
}

void focus_entry_at(Sidebar& s, const std::vector<SidebarFocusEntry>& order, std::size_t index) {
  if (order.empty()) {
    s.focus.focus.reset();
    return;
  }
  const SidebarFocusEntry& e = order[std::min(index, order.size() - 1)];
  s.focus.focus = e;
  // A hit carries 0 as its section kind only to fill the field, so it must not be taken for a
  // section to show. Showing a section can change which rows are listed, so an order built before
  // this call may be out of date after it.
  if (e.kind != Kind::FilterHit) show_section_kind(s, static_cast<SidebarSectionKind>(e.section_kind));
}

bool move_focus(Sidebar& s, std::ptrdiff_t delta) {
  const std::vector<SidebarFocusEntry> order = focus_order(s);
  const auto at = focus_position(s, order);
  if (!at) return false;
  const auto last = static_cast<std::ptrdiff_t>(order.size()) - 1;
  // The sum is signed so that a step before the start clamps to 0 instead of wrapping: from 1, a
  // delta of -3 gives 0. At an edge the focus is still set again, which replaces a stale entry
  // with the one it fell back to, though the result is false.
  const auto target = static_cast<std::size_t>(std::clamp(static_cast<std::ptrdiff_t>(*at) + delta, std::ptrdiff_t{0}, last));
  focus_entry_at(s, order, target);
  return target != *at;
}

bool focus_edge(Sidebar& s, int direction) {
  const std::vector<SidebarFocusEntry> order = focus_order(s);
  if (order.empty()) return false;
  const auto at = focus_position(s, order);
  const std::size_t target = direction < 0 ? 0 : order.size() - 1;
  focus_entry_at(s, order, target);
  return !at || *at != target;
}

void focus_section_header(Sidebar& s, std::size_t section) {
  if (section >= s.sections.size()) return;
  const std::vector<SidebarFocusEntry> order = focus_order(s);
  const SidebarFocusEntry header{Kind::SectionHeader, kind_byte(s.sections[section].kind), 0};
  // A hidden section is not in the order, and neither is any header while the filter is active;
  // the focus then stays as it was.
  const auto it = std::ranges::find(order, header);
  if (it != order.end()) focus_entry_at(s, order, static_cast<std::size_t>(it - order.begin()));
}

void reveal_focused_entry(Sidebar& s, const SidebarMetrics& m, float window_width, float window_height) {
  if (!s.focus.focus) return;
  const SidebarFocusEntry f = *s.focus.focus;
  if (f.kind == Kind::Row) {
    // The focus names its section by kind, so the index is looked up at the time of use and a
    // reordered sidebar still scrolls to the right section.
    if (const auto i = section_index_of(s, static_cast<SidebarSectionKind>(f.section_kind))) {
      reveal_row(s, m, window_width, window_height, *i, f.row);
    }
  } else if (f.kind == Kind::FilterHit) {
    reveal_filter_hit(s, m, window_width, window_height, f.row);
  }
}

}  // namespace quorin::ui
