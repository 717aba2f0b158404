/*
 * Advances the sidebar's animations by one frame, rebuilds folder-tree rows, and converts the
 * sidebar's layout to and from its stored record. The animations share one linear stepper working
 * on progress values from 0 to 1; width and weights are then eased from that progress.
 * step_sidebar runs the steps one after another and reports whether another frame is needed.
 * Restoring applies the section order before the panels, because panels claim sections by count
 * and position, and normalise_panels runs last on the result.
 */
#include "ui/chrome/sidebar/sidebar_steps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/easing.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

// Longest time one frame may advance an animation, in seconds. After a stall, a 0.22 s animation
// still moves by at most 0.15 a frame and so needs at least 7 frames.
constexpr float kStepCap = 0.033F;
constexpr float kShowSeconds = 0.22F;
constexpr float kWidthSeconds = 0.22F;
constexpr float kPanelSeconds = 0.18F;
constexpr float kExpandSeconds = 0.18F;
constexpr float kMaxStoredWidth = 4096;
constexpr float kMinStoredWidth = 140;

// Moves `value` linearly towards `target` by dt / duration; true while it
// has not arrived.
bool approach(float& value, float target, float dt, float duration, bool animate) {
  // With animation off the step is 1, the whole range of a progress value, so a single call
  // arrives from anywhere between 0 and 1.
  const float step = animate ? std::min(dt, kStepCap) / duration : 1.0F;
  if (value < target) {
    value = std::min(value + step, target);
  } else {
    value = std::max(value - step, target);
  }
  // Callers rely on exact equality to end an animation, so a rounding remainder is snapped away
  // instead of costing another frame.
  if (std::abs(value - target) <= 0.0001F) value = target;
  return value != target;
}

// Removes the run of deeper rows right after `row` and keeps the row itself. With depths 0, 1, 2,
// 1, 0 and row 0, the rows at 1 to 3 go and the second depth-0 row stops the scan.
void drop_descendants(SidebarSection& section, std::size_t row) {
  if (row >= section.rows.size()) return;
  const std::uint8_t depth = section.rows[row].depth;
  std::size_t end = row + 1;
  while (end < section.rows.size() && section.rows[end].depth > depth) ++end;
  section.rows.erase(section.rows.begin() + static_cast<std::ptrdiff_t>(row + 1),
                     section.rows.begin() + static_cast<std::ptrdiff_t>(end));
}

// The target is worked out anew on each call, so a changed window or setting is picked up without
// anyone starting the animation.
bool step_width(Sidebar& s, float dt, bool animate) {
  const float target = sidebar_target_width(s, s.window_width);
  // A target that changes midway restarts from the width now displayed with progress 0, so the
  // edge does not jump. Differences up to half a pixel are taken at once.
  if (!s.width_anim || s.width_anim->end != target) {
    if (std::abs(s.displayed_width - target) <= 0.5F || !animate) {
      s.displayed_width = target;
      s.width_anim.reset();
      return false;
    }
    s.width_anim = SidebarWidthAnimation{s.displayed_width, target, 0};
  }
  SidebarWidthAnimation& a = *s.width_anim;
  const bool moving = approach(a.progress, 1, dt, kWidthSeconds, animate);
  s.displayed_width = a.start + base::smoothstep(a.progress) * (a.end - a.start);
  if (!moving) {
    // The exact target is stored so that rounding in the interpolation cannot leave a difference
    // behind.
    s.displayed_width = target;
    s.width_anim.reset();
  }
  return moving;
}

bool step_weights(Sidebar& s, float dt, bool animate) {
  if (!s.weight_anim) return false;
  PanelWeightAnimation& a = *s.weight_anim;
  const bool moving = approach(a.progress, 1, dt, kPanelSeconds, animate);
  // The indices were stored when the animation began, so they are checked against the present
  // panels. If one is out of range no weight is written, but progress still runs on and the
  // animation ends.
  if (a.first < s.panels.size() && a.second < s.panels.size()) {
    const float w = a.start + base::smoothstep(a.progress) * (a.end - a.start);
    s.panels[a.first].weight = w;
    // The second panel gets what the first leaves of the sum, so the pair's total stays constant
    // and the other panels' weights are untouched.
    s.panels[a.second].weight = a.sum - w;
  }
  if (!moving) s.weight_anim.reset();
  return moving;
}

bool step_collapse(Sidebar& s, float dt, bool animate) {
  if (!s.collapse_anim) return false;
  const bool moving = approach(s.collapse_anim->progress, s.collapse_anim->target, dt, kPanelSeconds, animate);
  if (!moving) s.collapse_anim.reset();
  return moving;
}

bool step_expansion(Sidebar& s, float dt, bool animate) {
  RowExpansionAnimation& a = s.expansion;
  if (a.key.is_none()) return false;
  if (approach(a.progress, a.target, dt, kExpandSeconds, animate)) return true;
  // The children of a collapsing row stay in the list until the animation arrives, and are removed
  // here. Section and row are looked up by key instead of row_hint, since positions may have
  // shifted meanwhile.
  if (a.target == 0) {
    const auto section = section_index_of(s, row_key_section(a.key));
    if (section) {
      if (const auto row = find_row_by_key(s, *section, a.key)) drop_descendants(s.sections[*section], *row);
    }
  }
  // `a` refers to the sidebar's own state, so the reset has to come after the lookups that read
  // its key.
  a = RowExpansionAnimation{};
  return false;
}

}  // namespace

void start_row_expansion(Sidebar& s, SidebarRowKey key, std::size_t row_hint, bool expanding) {
  RowExpansionAnimation& a = s.expansion;
  // Must run before the key is overwritten. A row reversed at progress 0.4 goes back from 0.4,
  // while a different row starts at the end opposite its target.
  if (a.key.is_none() || !row_key_eq(a.key, key)) a.progress = expanding ? 0.0F : 1.0F;
  a.target = expanding ? 1.0F : 0.0F;
  a.key = key;
  a.row_hint = row_hint;
}

bool step_sidebar(Sidebar& s, float dt, bool animate) {
  bool moving = approach(s.show_progress, s.focus.open ? 1.0F : 0.0F, dt, kShowSeconds, animate);
  // Each step stands to the left of ||. With the operands swapped, short-circuiting would freeze
  // the later animations while an earlier one was moving.
  moving = step_width(s, dt, animate) || moving;
  moving = step_weights(s, dt, animate) || moving;
  moving = step_collapse(s, dt, animate) || moving;
  moving = step_expansion(s, dt, animate) || moving;
  return moving;
}

void refresh_tree_rows(Sidebar& s, std::size_t section, SidebarTreeRows& trees) {
  if (section >= s.sections.size()) return;
  SidebarSection& sec = s.sections[section];
  std::vector<SidebarRow> old = std::move(sec.rows);
  // A moved-from vector has no guaranteed content, so it is cleared before being refilled.
  sec.rows.clear();
  for (SidebarRow& row : old) {
    // Old child rows are dropped at any depth, because append_child_rows supplies the nested ones
    // again under their node.
    if (row.tree_kind == TreePayloadKind::Child) continue;
    const bool node = row.tree_kind != TreePayloadKind::None;
    std::vector<SidebarRow> children;
    if (node) {
      trees.update_node_row(row);
      // The children are collected while `row` is still intact; it is moved into the section only
      // afterwards, ahead of them.
      trees.append_child_rows(row, sec.kind, children);
    }
    sec.rows.push_back(std::move(row));
    std::ranges::move(children, std::back_inserter(sec.rows));
  }
}

void refresh_all_tree_rows(Sidebar& s, SidebarTreeRows& trees) {
  for (std::size_t i = 0; i < s.sections.size(); ++i) {
    const SidebarSectionKind k = s.sections[i].kind;
    if (k != SidebarSectionKind::Tags && k != SidebarSectionKind::Layouts) refresh_tree_rows(s, i, trees);
  }
}

store::SidebarRecord capture_sidebar_state(const Sidebar& s) {
  store::SidebarRecord r;
  for (std::size_t p = 0; p < s.panels.size(); ++p) {
    const SidebarPanel& panel = s.panels[p];
    const SidebarSectionKind shown = panel_section_kind(s, p);
    // A panel that shows no section is recorded under its selected kind, so the stored slot still
    // names something to return to.
    const SidebarSectionKind kind = shown == SidebarSectionKind::None ? panel.selected_kind : shown;
    r.panels.push_back({.section_count = panel.section_count,
                        .weight = panel.weight,
                        .slot = sidebar_section_slot(kind),
                        .collapsed = panel.collapsed});
    if (panel.collapsed) r.collapsed_mask |= static_cast<std::uint8_t>(sidebar_section_bit(kind));
  }
  std::vector<std::uint8_t> order;
  for (const SidebarSection& sec : s.sections) order.push_back(sidebar_section_slot(sec.kind));
  // Slots already in ascending order are the default and are left out of the record. Slots 1, 0, 2
  // would be stored.
  if (!std::ranges::is_sorted(order)) r.section_order = order;
  if (s.width_set) r.width = s.width;
  if (s.wide_width_set) r.wide_width = s.wide_width;
  r.open = s.focus.open;
  return r;
}

namespace {

// The sections in the stored order of slots; a section whose slot the
// stored order leaves out goes after those it lists, keeping its place
// among the others left out.
void restore_order(Sidebar& s, const std::vector<std::uint8_t>& order) {
  const auto rank = [&](const SidebarSection& sec) {
    // The rank is the position in the stored order, or the order's length when the slot is
    // missing. Order 3, 1 turns slots 0, 1, 2, 3 into 3, 1, 0, 2.
    return static_cast<std::size_t>(std::ranges::find(order, sidebar_section_slot(sec.kind)) - order.begin());
  };
  std::ranges::stable_sort(s.sections, {}, rank);
}

void restore_panels(Sidebar& s, const store::SidebarRecord& r) {
  std::vector<SidebarPanel> panels;
  std::size_t sum = 0;
  for (const store::SidebarPanelRecord& pr : r.panels) {
    // Counts that hold more sections than there are are refused whole;
    // testing each before adding keeps the sum from wrapping.
    if (pr.section_count == 0 || pr.section_count > s.sections.size() - sum) return;
    const SidebarSectionKind kind = sidebar_slot_kind(pr.slot);
    // A panel comes back collapsed if either its own flag or its kind's bit in the mask says so.
    panels.push_back({.section_count = pr.section_count,
                      .weight = pr.weight,
                      .tab_scroll = 0,
                      .shown_kind = SidebarSectionKind::None,
                      .selected_kind = kind,
                      .collapsed = pr.collapsed || (r.collapsed_mask & sidebar_section_bit(kind)) != 0});
    sum += pr.section_count;
  }
  // A record without panels gives one panel for each section, in the order restore_order has set.
  if (panels.empty()) {
    for (const SidebarSection& sec : s.sections) panels.push_back({.selected_kind = sec.kind});
  } else {
    // The last panel takes the sections the stored counts leave over.
    panels.back().section_count += s.sections.size() - sum;
  }
  s.panels = std::move(panels);
}

}  // namespace

void restore_sidebar_settings(Sidebar& s, const store::SidebarRecord& r) {
  s.focus.open = r.open;
  // Progress goes straight to its end value, so a restored sidebar does not slide in or out.
  s.show_progress = r.open ? 1.0F : 0.0F;
  if (r.width) {
    // A stored width of 50 becomes 140. An absent width leaves both the current one and its set
    // flag alone.
    s.width = std::clamp(*r.width, kMinStoredWidth, kMaxStoredWidth);
    s.width_set = true;
  }
  if (r.wide_width) {
    s.wide_width = std::clamp(*r.wide_width, kMinStoredWidth, kMaxStoredWidth);
    s.wide_width_set = true;
  }
  s.displayed_width = s.width;
  s.width_anim.reset();
  if (r.section_order) restore_order(s, *r.section_order);
}

void restore_sidebar_state(Sidebar& s, const store::SidebarRecord& r) {
  restore_sidebar_settings(s, r);
  restore_panels(s, r);
  normalise_panels(s);
}

}  // namespace quorin::ui
