/*
 * Works out where everything in the sidebar sits, from its overall width down to single rows,
 * tabs, scrollbars and menus, and turns pointer positions back into panels, rows and drop targets.
 * sidebar_frame takes a snapshot: it lays out the visible panels once as spans measured from the
 * sidebar's top, and later queries take that frame and add its rectangle's origin to reach window
 * coordinates. Panel indexes past the sidebar's own panels address sections hosted in panes, so
 * both share the row code. Scroll overflows are computed on demand and cached in the frame, so a
 * changed sidebar needs a new frame. Scroll offsets are clamped when read, and resizing and the
 * reveal functions write back to the sidebar.
 */
#include "ui/chrome/sidebar/sidebar_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/easing.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

// Lower bound for a dragged width, and also for the window-dependent limit, so the two bounds
// can't cross.
constexpr float kSidebarMinWidth = 140;
constexpr float kSidebarInset = 2;

// Progress outside 0 to 1 is clamped first, so an animation that overshoots its end still gives a
// plain start or end value.
float eased(float t) { return base::smoothstep(std::clamp(t, 0.0F, 1.0F)); }

// Half the window, but not below the minimum: a 1000 px window allows 500, a 200 px window allows
// 140 rather than 100. resize_sidebar_to relies on this, since std::clamp needs its upper bound to
// be no smaller than its lower one.
float width_limit(float window_width) { return std::max(window_width * 0.5F, kSidebarMinWidth); }

// The top of the first panel below the filter field, relative to the
// sidebar's top.
float panels_top(const SidebarMetrics& m) { return m.top_inset + 46; }

// Without a Tags section this returns the section count, an index one past the end, which the
// range checks in the callers turn into "nothing to show".
std::size_t tags_section(const Sidebar& s) {
  return section_index_of(s, SidebarSectionKind::Tags).value_or(s.sections.size());
}

}  // namespace

// The stored width is capped on each read and not overwritten, so a sidebar squeezed by a narrow
// window gets its chosen width back when the window grows.
float sidebar_target_width(const Sidebar& s, float window_width) {
  return std::min(s.width, width_limit(window_width));
}

// Two animations meet here: show_progress slides the sidebar in and out, while displayed_width may
// differ from the target width. Layout that should hold still during the slide uses
// sidebar_target_width instead.
float sidebar_animated_width(const Sidebar& s, float window_width) {
  return eased(s.show_progress) * std::min(s.displayed_width, width_limit(window_width));
}

// Less than half a pixel counts as hidden, so the last trace of the closing animation neither
// takes space nor catches the pointer.
bool sidebar_visible(const Sidebar& s, float window_width) { return sidebar_animated_width(s, window_width) > 0.5F; }

// Adds the inset on the left, and drops to zero with the sidebar so that beside_sidebar hands the
// whole area back.
float sidebar_occupied_width(const Sidebar& s, float window_width) {
  return sidebar_visible(s, window_width) ? sidebar_animated_width(s, window_width) + kSidebarInset : 0.0F;
}

Rect sidebar_rect_of(const Sidebar& s, float window_width, float window_height) {
  // The 4 px taken from the height are the inset at the top and again at the bottom.
  return {kSidebarInset, kSidebarInset, sidebar_animated_width(s, window_width), std::max(window_height - 4, 0.0F)};
}

// Unlike sidebar_rect_of, this also records the window width in the sidebar, which is why it needs
// a mutable one.
Rect sidebar_rect(Sidebar& s, float window_width, float window_height) {
  s.window_width = window_width;
  return sidebar_rect_of(s, window_width, window_height);
}

Rect beside_sidebar(const Rect& area, const Sidebar& s, float window_width) {
  const float occupied = sidebar_occupied_width(s, window_width);
  return {area.x + occupied, area.y, std::max(area.width - occupied, 0.0F), area.height};
}

bool point_in_sidebar(const Sidebar& s, float window_width, float window_height, float x, float y) {
  if (!sidebar_visible(s, window_width)) return false;
  const Rect r = sidebar_rect_of(s, window_width, window_height);
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

// Moves the edge to the pointer, less the distance at which it was grabbed and the left inset. In
// a 1000 px window, a pointer at 303 with a grab of 1 gives 300, and one at 640 with a grab of 3
// stops at 500. Returns false when the width would change by less than half a pixel; even then the
// window width has been recorded.
bool resize_sidebar_to(Sidebar& s, float window_width, float pointer_x, float grab) {
  s.window_width = window_width;
  const float w = std::clamp(pointer_x - grab - kSidebarInset, kSidebarMinWidth, width_limit(window_width));
  if (std::abs(w - sidebar_target_width(s, window_width)) < 0.5F) return false;
  s.width = w;
  s.width_set = true;
  // The displayed width jumps along and a running width animation is dropped, otherwise the edge
  // would trail behind the pointer.
  s.displayed_width = w;
  s.width_anim.reset();
  s.session_dirty = true;
  return true;
}

// Sized from the target width, so the field keeps its width while the sidebar slides open or shut.
Rect sidebar_filter_rect(const Sidebar& s, const SidebarMetrics& m, float window_width) {
  return {kSidebarInset + 8, kSidebarInset + m.top_inset + 10,
          std::max(sidebar_target_width(s, window_width) - 16, 0.0F), 28};
}

// Button 1 is the rightmost and any other value gives the one to its left, 20 px wide with a 2 px
// gap. For a filter at x 10 and 200 wide they start at 186 and 164, which leaves 4 px free at the
// right edge.
Rect filter_mode_button_rect(const Rect& filter, int button) {
  const float x1 = filter.x + filter.width - 24;
  return {button == 1 ? x1 : x1 - 22, filter.y + 4, 20, 20};
}

// With a scale of 1 and a 13 px font a row is 21 px high; smaller fonts stop at 20.
float plain_row_height(const SidebarMetrics& m) { return std::max(8 * m.scale + m.font_size, 20.0F); }

// Storage rows are taller, with room for a second, smaller line. At scale 1 and font size 13 the
// small size rounds to 11, so the height is 13.2 + 8 + 13 + 16 = 50.2.
float sidebar_row_height(const SidebarSection& section, const SidebarMetrics& m) {
  if (section.kind != SidebarSectionKind::Storage) return plain_row_height(m);
  const float small = std::max(std::round(0.85F * m.font_size), 9.0F);
  return small * 1.2F + 8 * m.scale + m.font_size + 16;
}

// Folder rows unfolded below a volume have the plain height even inside Storage, so row heights
// there are mixed and have to be asked for row by row.
float sidebar_item_row_height(const SidebarSection& section, const SidebarRow& row, const SidebarMetrics& m) {
  return row.tree_kind == TreePayloadKind::Child ? plain_row_height(m) : sidebar_row_height(section, m);
}

// Sum of the first n row heights, without the tag editor or a running expansion. An n past the end
// is cut to the row count, so passing the row count or more gives the full height.
float rows_height_before(const SidebarSection& section, std::size_t n, const SidebarMetrics& m) {
  float sum = 0;
  const std::size_t end = std::min(n, section.rows.size());
  // Outside Storage both kinds of row have the plain height, so a product replaces the walk over
  // the rows.
  if (section.kind != SidebarSectionKind::Storage) return static_cast<float>(end) * plain_row_height(m);
  for (std::size_t i = 0; i < end; ++i) sum += sidebar_item_row_height(section, section.rows[i], m);
  return sum;
}

float min_panel_height(const SidebarMetrics& m) { return 2 * plain_row_height(m) + kPanelHeader; }

// A query of nothing but spaces, tabs and line breaks counts as no filter.
bool filter_active(const Sidebar& s) {
  return std::ranges::any_of(s.filter.query, [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
}

// Indexes of the panels with at least one section to show, in panel order. While a filter is
// active the list stops at the first such panel, which then has the whole height for the hits.
std::vector<std::size_t> visible_panels(const Sidebar& s) {
  std::vector<std::size_t> out;
  for (std::size_t p = 0; p < s.panels.size(); ++p) {
    if (!panel_sections(s, p).empty()) out.push_back(p);
    if (filter_active(s) && !out.empty()) break;
  }
  return out;
}

// Collapsed panels get just their header, and the open ones share the rest by weight: weights 1
// and 3 in 400 px give 100 and 300. If no open panel has a positive weight, they share equally.
// The weight and collapsed lists must be equally long and in the same order.
std::vector<float> distribute_panel_heights(const std::vector<float>& weights, const std::vector<bool>& collapsed,
                                            float available) {
  const std::size_t n = weights.size();
  const auto a = static_cast<std::size_t>(std::ranges::count(collapsed, true));
  const float e = std::max(available - kPanelHeader * static_cast<float>(a), 0.0F);
  // With every panel collapsed there is nobody to share with; the 1 only keeps the division below
  // valid.
  const std::size_t c = n > a ? n - a : 1;
  const float share = e / static_cast<float>(c);
  float w_sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!collapsed[i]) w_sum += std::max(weights[i], 0.0F);
  }
  std::vector<float> h(n);
  float total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (collapsed[i]) {
      h[i] = kPanelHeader;
    } else {
      h[i] = w_sum > 0 ? std::max(weights[i] * e / w_sum, kPanelHeader) : std::max(share, kPanelHeader);
    }
    total += h[i];
  }
  // Raising small shares to header height can push the sum past the available height. The excess
  // is taken from open panels in proportion to what they have above their header: with 20 px too
  // much, panels 150 and 50 px above it give up 15 and 5.
  const float overflow = total - available;
  if (overflow > 0.01F) {
    float room = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!collapsed[i] && h[i] > kPanelHeader) room += h[i] - kPanelHeader;
    }
    if (room > 0) {
      for (std::size_t i = 0; i < n; ++i) {
        if (!collapsed[i] && h[i] > kPanelHeader) h[i] -= overflow * (h[i] - kPanelHeader) / room;
      }
    }
  }
  return h;
}

// Moves unused height from panels larger than their content to those that are too small, leaving
// the sum as it was. Heights 300 and 100 with needs 200 and 180 have 100 to spare and 80 lacking,
// so 80 moves and the result is 220 and 180. Collapsed panels take no part.
std::vector<float> fit_panels_to_content(std::vector<float> heights, const std::vector<float>& needs,
                                         const std::vector<bool>& collapsed) {
  const std::size_t n = heights.size();
  const auto need = [&](std::size_t i) { return std::max(needs[i], kPanelHeader); };
  float spare = 0;
  float short_of = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (collapsed[i]) continue;
    spare += std::max(heights[i] - need(i), 0.0F);
    short_of += std::max(need(i) - heights[i], 0.0F);
  }
  const float moved = std::min(spare, short_of);
  // Past this point both sums are above 0.01, so the divisions below can't hit zero.
  if (!(moved > 0.01F)) return heights;
  // Each panel with room to spare gives in proportion to what it spares,
  // each short one takes in proportion to what it lacks: no giver drops
  // below its rows, no taker grows past them.
  for (std::size_t i = 0; i < n; ++i) {
    if (collapsed[i]) continue;
    if (heights[i] > need(i)) {
      heights[i] -= moved * (heights[i] - need(i)) / spare;
    } else {
      heights[i] += moved * (need(i) - heights[i]) / short_of;
    }
  }
  return heights;
}

namespace {

// What each panel's shown section needs to show all its rows under the
// header; no limit while the filter's hits fill the first panel.
std::vector<float> panel_content_needs(const Sidebar& s, const SidebarMetrics& m, const std::vector<std::size_t>& vis,
                                       bool filtering) {
  std::vector<float> needs;
  for (const std::size_t p : vis) {
    const std::optional<std::size_t> section = filtering ? std::nullopt : panel_section_index(s, p);
    needs.push_back(section ? kPanelHeader + section_body_height(s, *section, m)
                            : std::numeric_limits<float>::infinity());
  }
  return needs;
}

}  // namespace

// Places the visible panels from top to bottom and returns their spans relative to the sidebar's
// top. The weights, needs, collapsed flags and heights are all indexed by position in the visible
// list, not by panel number; the panel number goes into the span.
std::vector<PanelSpan> layout_sidebar_panels(const Sidebar& s, const SidebarMetrics& m, float sidebar_height) {
  const std::vector<std::size_t> vis = visible_panels(s);
  if (vis.empty()) return {};
  const bool filtering = filter_active(s);
  const float top = panels_top(m);
  const float available =
      std::max(sidebar_height - top - kPanelGap * static_cast<float>(vis.size() - 1), 0.0F);
  std::vector<float> weights;
  std::vector<bool> collapsed;
  for (std::size_t p : vis) {
    weights.push_back(s.panels[p].weight);
    // A collapsed panel counts as open while filtering, since the filter's hits are shown in it.
    collapsed.push_back(!filtering && s.panels[p].collapsed);
  }
  const std::vector<float> needs = panel_content_needs(s, m, vis, filtering);
  // Captures by reference, so each call sees the collapsed flags as they stand then. The animation
  // below depends on that when it flips one flag between calls.
  const auto distribute = [&] {
    return fit_panels_to_content(distribute_panel_heights(weights, collapsed, available), needs, collapsed);
  };
  std::vector<float> heights = distribute();
  std::optional<std::size_t> animated;
  // A panel that is folding or unfolding is laid out twice, fully shut and fully open, and every
  // panel's height is blended between the two, so the neighbours move along with it. Progress 0 is
  // shut and 1 is open: a panel 30 px high when shut and 230 when open stands at 130 halfway.
  if (s.collapse_anim && !filtering) {
    const auto it = std::ranges::find(vis, s.collapse_anim->panel);
    if (it != vis.end()) {
      const auto k = static_cast<std::size_t>(it - vis.begin());
      animated = s.collapse_anim->panel;
      collapsed[k] = true;
      const std::vector<float> shut = distribute();
      collapsed[k] = false;
      const std::vector<float> open = distribute();
      const float t = eased(s.collapse_anim->progress);
      for (std::size_t i = 0; i < heights.size(); ++i) heights[i] = shut[i] + t * (open[i] - shut[i]);
      // Puts the real flag back, because the stretching of the last panel below reads it.
      collapsed[k] = s.panels[s.collapse_anim->panel].collapsed;
    }
  }
  std::vector<PanelSpan> spans;
  float y = top;
  for (std::size_t i = 0; i < vis.size(); ++i) {
    PanelSpan span{vis[i], y, y + kPanelHeader, y + heights[i]};
    // An open last panel runs to the sidebar's bottom, taking up whatever the distribution left
    // over. During its own animation it keeps the blended height, as stretching it would hide the
    // movement.
    if (i + 1 == vis.size() && !collapsed[i] && animated != vis[i]) {
      span.bottom = std::max(sidebar_height, y + kPanelHeader);
    }
    spans.push_back(span);
    y = span.bottom + kPanelGap;
  }
  return spans;
}

// With no panel to show, this still gives a place below the filter field, reaching down to the
// sidebar's bottom.
PanelSpan first_panel_slot(const Sidebar& s, const SidebarMetrics& m, float sidebar_height) {
  const std::vector<PanelSpan> spans = layout_sidebar_panels(s, m, sidebar_height);
  if (!spans.empty()) return spans.front();
  const float top = panels_top(m);
  return {0, top, top + kPanelHeader, sidebar_height};
}

// Takes a y relative to the sidebar's top. The bottom edge is excluded, and a point in the gap
// between two panels belongs to neither.
std::optional<PanelSpan> panel_at_y(const std::vector<PanelSpan>& spans, float y) {
  for (const PanelSpan& span : spans) {
    if (y >= span.top && y < span.bottom) return span;
  }
  return std::nullopt;
}

// The frame keeps a pointer to the sidebar, so the sidebar must outlive it. The spans are filled
// in afterwards because they need the height of the rectangle computed first.
SidebarFrame sidebar_frame(const Sidebar& s, const SidebarMetrics& m, float window_width, float window_height) {
  SidebarFrame f{&s, m, window_width, window_height, sidebar_rect_of(s, window_width, window_height), {}};
  f.spans = layout_sidebar_panels(s, m, f.rect.height);
  return f;
}

// Indexes from the panel count upwards mean hosted panes: with 3 panels, index 4 is the second
// pane. A hosted pane has no header, so its top and header bottom are equal. Its window
// coordinates are reduced by the inset, which callers add back through the frame's rectangle.
std::optional<PanelRect> panel_rect(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  if (p >= s.panels.size()) {
    const std::size_t h = p - s.panels.size();
    if (h >= s.hosted.size()) return std::nullopt;
    const Rect& pane = s.hosted[h].pane;
    return PanelRect{p, pane.y - kSidebarInset, pane.y - kSidebarInset, pane.y + pane.height - kSidebarInset};
  }
  for (const PanelSpan& span : f.spans) {
    if (span.panel == p) return span;
  }
  return std::nullopt;
}

Rect panel_frame_rect(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  if (p >= s.panels.size() && p - s.panels.size() < s.hosted.size()) return s.hosted[p - s.panels.size()].pane;
  return f.rect;
}

namespace {

// Content width before any scrollbar is considered, with 8 px off each side. Kept apart from
// panel_content_width so the vertical overflow can use it without depending on itself.
float base_content_width(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  const bool hosted = p >= s.panels.size() && p - s.panels.size() < s.hosted.size();
  return (hosted ? s.hosted[p - s.panels.size()].pane.width : sidebar_target_width(s, f.window_width)) - 16;
}

}  // namespace

float panel_content_width(const SidebarFrame& f, std::size_t p) {
  float w = base_content_width(f, p);
  if (panel_vertical_overflow(f, p) > 0.5F) w -= 2;
  return std::max(w, 0.0F);
}

// Hosted panes yield nothing here, and section_button_rect therefore offers no button for them
// either.
std::optional<float> panel_header_top(const SidebarFrame& f, std::size_t p) {
  if (p >= f.sidebar->panels.size()) return std::nullopt;
  const auto r = panel_rect(f, p);
  if (!r) return std::nullopt;
  return f.rect.y + r->top + 3;
}

// While an expansion runs, its remembered row is tried first to save the search. The hint is
// compared with the key before use, since the rows may have moved since it was stored; otherwise
// the first matching row wins.
std::optional<std::size_t> find_row_by_key(const Sidebar& s, std::size_t section, SidebarRowKey key) {
  if (section >= s.sections.size() || key.is_none()) return std::nullopt;
  const SidebarSection& sec = s.sections[section];
  const bool running = !s.expansion.key.is_none();
  if (running && s.expansion.row_hint < sec.rows.size() &&
      row_key_eq(row_key(sec.rows[s.expansion.row_hint], sec.kind), key)) {
    return s.expansion.row_hint;
  }
  for (std::size_t i = 0; i < sec.rows.size(); ++i) {
    if (row_key_eq(row_key(sec.rows[i], sec.kind), key)) return i;
  }
  return std::nullopt;
}

// Finds the rows being revealed or hidden by the running expansion: those right after the
// expanding row that lie deeper than it. With depths 0, 1, 2, 1, 0 and the first row expanding,
// the run starts at row 1 and has 3 rows. Yields nothing when the expansion belongs to another
// section or the row has nothing below it.
std::optional<ExpandingRows> expanding_rows(const Sidebar& s, std::size_t section, const SidebarMetrics& m) {
  if (section >= s.sections.size() || s.expansion.key.is_none()) return std::nullopt;
  const SidebarSection& sec = s.sections[section];
  if (row_key_section(s.expansion.key) != sec.kind) return std::nullopt;
  const auto row = find_row_by_key(s, section, s.expansion.key);
  if (!row) return std::nullopt;
  const std::uint8_t depth = sec.rows[*row].depth;
  std::size_t end = *row + 1;
  while (end < sec.rows.size() && sec.rows[end].depth > depth) ++end;
  if (end == *row + 1) return std::nullopt;
  const float height = rows_height_before(sec, end, m) - rows_height_before(sec, *row + 1, m);
  return ExpandingRows{*row + 1, end - *row - 1, eased(s.expansion.progress), height};
}

// The editor sits directly below its row, hence the heights up to and including that row.
std::optional<float> tag_editor_offset(const Sidebar& s, const SidebarMetrics& m) {
  const std::size_t t = tags_section(s);
  if (!s.tag_editor || t >= s.sections.size()) return std::nullopt;
  return rows_height_before(s.sections[t], s.tag_editor->row + 1, m);
}

// Height of all rows as currently shown, with the open tag editor and a partly unfolded run
// counted in. A run 100 px high at an eased value of 0.25 takes 75 px off the total.
float section_body_height(const Sidebar& s, std::size_t section, const SidebarMetrics& m) {
  if (section >= s.sections.size()) return 0;
  const SidebarSection& sec = s.sections[section];
  // An empty Bookmarks section still takes the height of one row.
  if (sec.kind == SidebarSectionKind::Bookmarks && sec.rows.empty()) return plain_row_height(m);
  float h = rows_height_before(sec, sec.rows.size(), m);
  if (sec.kind == SidebarSectionKind::Tags && s.tag_editor) h += kTagEditorHeight;
  if (const auto run = expanding_rows(s, section, m)) h -= (1 - run->eased) * run->height;
  return h;
}

// Top of a row relative to its section. Only rows after the editor or after the expanding run are
// shifted; rows inside the run keep their full offsets. row_index_at_offset applies the same
// shifts, so a change here must be made there as well.
float row_offset_in_section(const Sidebar& s, std::size_t section, std::size_t row, const SidebarMetrics& m) {
  if (section >= s.sections.size()) return 0;
  const SidebarSection& sec = s.sections[section];
  float y = rows_height_before(sec, row, m);
  if (sec.kind == SidebarSectionKind::Tags && s.tag_editor && row > s.tag_editor->row) y += kTagEditorHeight;
  if (const auto run = expanding_rows(s, section, m); run && row >= run->first + run->count) {
    y -= (1 - run->eased) * run->height;
  }
  return y;
}

// The inverse of row_offset_in_section: finds the row under a y measured from the section's top.
// Points over the tag editor or below the last row give nothing.
std::optional<std::size_t> row_index_at_offset(const Sidebar& s, std::size_t section, float y,
                                               const SidebarMetrics& m) {
  if (section >= s.sections.size()) return std::nullopt;
  const SidebarSection& sec = s.sections[section];
  const auto run = expanding_rows(s, section, m);
  const bool uniform = sec.kind != SidebarSectionKind::Storage && !run &&
                       !(sec.kind == SidebarSectionKind::Tags && s.tag_editor);
  if (uniform) {
    // Plain rows of one height: the row follows from the offset directly.
    const float h = plain_row_height(m);
    // Negative offsets must be turned away before the cast, as -5 / 21 would truncate to row 0.
    if (y < 0 || h <= 0) return std::nullopt;
    const auto i = static_cast<std::size_t>(y / h);
    return i < sec.rows.size() ? std::optional(i) : std::nullopt;
  }
  // Lower edge of the part of the run already unfolded. Rows beyond it can't be hit: with four 20
  // px rows half unfolded the cut is 40 px into the run, so the third row's top and bottom are
  // both 40 and no y fits between them.
  const float cut = run ? row_offset_in_section(s, section, run->first, m) + run->eased * run->height : 0;
  const std::optional<std::size_t> editor_row =
      sec.kind == SidebarSectionKind::Tags && s.tag_editor ? std::optional(s.tag_editor->row) : std::nullopt;
  float plain_top = 0;  // rows_height_before(i), kept as the loop goes
  for (std::size_t i = 0; i < sec.rows.size(); ++i) {
    const float h = sidebar_item_row_height(sec, sec.rows[i], m);
    float top = plain_top;
    if (editor_row && i > *editor_row) top += kTagEditorHeight;
    if (run && i >= run->first + run->count) top -= (1 - run->eased) * run->height;
    plain_top += h;
    float bottom = top + h;
    if (run && i >= run->first && i < run->first + run->count) bottom = std::min(bottom, cut);
    if (y >= top && y < bottom) return i;
  }
  return std::nullopt;
}

// How far down a row the point lies, 0 at its top and 1 at its bottom; points outside the row are
// clamped and an unknown row gives 0.
float row_drop_fraction(const Sidebar& s, std::size_t section, std::size_t row, float y, const SidebarMetrics& m) {
  if (section >= s.sections.size() || row >= s.sections[section].rows.size()) return 0;
  const float h = sidebar_item_row_height(s.sections[section], s.sections[section].rows[row], m);
  if (h <= 0) return 0;
  return std::clamp((y - row_offset_in_section(s, section, row, m)) / h, 0.0F, 1.0F);
}

// Where the section's rows start, relative to the sidebar's top, and how high they are. A section
// that isn't shown gives an empty span, and row_rect takes its zero height as a sign that there is
// no rectangle.
SectionSpan section_span(const SidebarFrame& f, std::size_t section, bool scrolled) {
  const Sidebar& s = *f.sidebar;
  if (section >= s.sections.size() || !section_is_shown(s, s.sections[section].kind)) return {};
  const std::size_t p = panel_of_section(s, section);
  const auto r = panel_rect(f, p);
  if (!r) return {};
  const float top = r->header_bottom - (scrolled ? panel_scroll(f, p) : 0.0F);
  return {top, section_body_height(s, section, f.metrics)};
}

// Scrolling sideways moves the left edge out, and row_width grows by the same clamped amount, so a
// row's right edge stays at the edge of the panel's content. Change the two together.
float row_left(const SidebarFrame& f, std::size_t p, std::size_t section) {
  const float sx = section < f.sidebar->sections.size() ? f.sidebar->sections[section].scroll_x : 0.0F;
  return panel_frame_rect(f, p).x + 8 - std::clamp(sx, 0.0F, panel_horizontal_overflow(f, p));
}

float row_width(const SidebarFrame& f, std::size_t p, std::size_t section) {
  const float sx = section < f.sidebar->sections.size() ? f.sidebar->sections[section].scroll_x : 0.0F;
  return panel_content_width(f, p) + std::clamp(sx, 0.0F, panel_horizontal_overflow(f, p));
}

// In window coordinates with scrolling applied, but not clipped to the panel: a row scrolled out
// of view still has a rectangle.
std::optional<Rect> row_rect(const SidebarFrame& f, std::size_t section, std::size_t row) {
  const Sidebar& s = *f.sidebar;
  if (section >= s.sections.size() || row >= s.sections[section].rows.size()) return std::nullopt;
  const SectionSpan span = section_span(f, section, true);
  if (span.height <= 0) return std::nullopt;
  const std::size_t p = panel_of_section(s, section);
  const SidebarSection& sec = s.sections[section];
  return Rect{row_left(f, p, section), f.rect.y + span.top + row_offset_in_section(s, section, row, f.metrics),
              row_width(f, p, section), sidebar_item_row_height(sec, sec.rows[row], f.metrics)};
}

// Field for the first active input in the listed order. If its section or row is gone the result
// is empty, and later inputs aren't tried.
std::optional<Rect> inline_rename_rect(const SidebarFrame& f) {
  const Sidebar& s = *f.sidebar;
  const std::pair<SidebarSectionKind, const std::optional<SidebarRowInput>*> inputs[] = {
      {SidebarSectionKind::Layouts, &s.layout_rename},
      {SidebarSectionKind::Bookmarks, &s.bookmark_rename},
      {SidebarSectionKind::Places, &s.network_input},
      {SidebarSectionKind::Tags, &s.tag_rename}};
  for (const auto& [kind, input] : inputs) {
    if (!input->has_value()) continue;
    const auto section = section_index_of(s, kind);
    if (!section) return std::nullopt;
    const auto r = row_rect(f, *section, (*input)->row);
    if (!r) return std::nullopt;
    const float depth = s.sections[*section].rows[(*input)->row].depth;
    // The same indent and 26 px that widest_row_width counts before a label, so the field starts
    // where the label does.
    const float x = r->x + kRowIndent + depth * kRowIndent + 26;
    return Rect{x, r->y + (r->height - 22) / 2, std::max(r->x + r->width - 4 - x, 24.0F), 22};
  }
  return std::nullopt;
}

// Only present while the editor's hex input is active; it lies at a fixed offset inside the
// editor, which itself follows the tag rows as they scroll.
std::optional<Rect> tag_editor_rect(const SidebarFrame& f) {
  const Sidebar& s = *f.sidebar;
  if (!s.tag_editor || !s.tag_editor->hex_active) return std::nullopt;
  const std::size_t t = tags_section(s);
  const SectionSpan span = section_span(f, t, true);
  const auto offset = tag_editor_offset(s, f.metrics);
  if (span.height <= 0 || !offset) return std::nullopt;
  return Rect{panel_frame_rect(f, panel_of_section(s, t)).x + 16, f.rect.y + span.top + *offset + 110, 92, 22};
}

// The strip starts 2 px after the chevron, which ends 20 px into the frame. Its width, 34 px less
// than the content, stops it 2 px short of the section button at the right end.
Rect panel_tab_area(const SidebarFrame& f, std::size_t p) {
  const Rect frame = panel_frame_rect(f, p);
  const auto r = panel_rect(f, p);
  const float top = f.rect.y + (r ? r->top : 0);
  return {frame.x + 22, top, std::max(panel_content_width(f, p) - 34, 0.0F), kPanelHeader};
}

Rect panel_chevron_rect(const SidebarFrame& f, std::size_t p) {
  return {f.rect.x + 8, panel_header_top(f, p).value_or(0), 12, 21};
}

// Recents has a button only while it has rows; the other listed kinds have one even when empty.
std::optional<Rect> section_button_rect(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  const auto top = panel_header_top(f, p);
  const auto section = panel_section_index(s, p);
  if (!top || !section) return std::nullopt;
  switch (s.sections[*section].kind) {
    case SidebarSectionKind::Recents:
      if (s.sections[*section].rows.empty()) return std::nullopt;
      break;
    case SidebarSectionKind::Layouts:
    case SidebarSectionKind::Bookmarks:
    case SidebarSectionKind::Tags:
    case SidebarSectionKind::Places: break;
    default: return std::nullopt;
  }
  return Rect{f.rect.x + 8 + panel_content_width(f, p) - 18, *top + 1.5F, 18, 18};
}

// Shows every title if all fit; otherwise only the shown section keeps its title and the others
// shrink to 20 px. Tabs of 70, 80 and 60 with two 2 px gaps need 214, so in 200 px with the second
// one shown they become 20, 80 and 20.
std::vector<PanelTab> layout_panel_tabs(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  if (p >= s.panels.size()) return {};
  const Rect area = panel_tab_area(f, p);
  const std::vector<std::size_t> tabs = panel_sections(s, p);
  const auto shown = panel_section_index(s, p);
  std::vector<float> full;
  float needed = 0;
  for (std::size_t i : tabs) {
    full.push_back(std::min(std::ceil(text::text_width(s.sections[i].title)) + 30, area.width));
    needed += full.back();
  }
  // The empty check matters because the size is unsigned and subtracting 1 from 0 would wrap to a
  // huge number.
  if (!tabs.empty()) needed += 2 * static_cast<float>(tabs.size() - 1);
  const bool fit = area.width >= needed;
  std::vector<PanelTab> out;
  float x = area.x;
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    const bool title = fit || shown == tabs[k];
    out.push_back({tabs[k], x, title ? full[k] : 20.0F, title});
    x += out.back().width + 2;
  }
  return out;
}

float panel_tab_overflow(const SidebarFrame& f, std::size_t p) {
  if (p >= f.sidebar->panels.size()) return 0;
  const std::vector<PanelTab> tabs = layout_panel_tabs(f, p);
  const Rect area = panel_tab_area(f, p);
  const float extent = tabs.empty() ? 0 : tabs.back().x + tabs.back().width - area.x;
  return std::max(extent - area.width, 0.0F);
}

// The stored tab scroll may be left over from a narrower strip or longer titles, so it is limited
// to the current overflow on each read.
float clamped_tab_scroll(const SidebarFrame& f, std::size_t p) {
  if (p >= f.sidebar->panels.size()) return 0;
  return std::clamp(f.sidebar->panels[p].tab_scroll, 0.0F, panel_tab_overflow(f, p));
}

std::vector<PanelTab> scrolled_panel_tabs(const SidebarFrame& f, std::size_t p) {
  std::vector<PanelTab> tabs = layout_panel_tabs(f, p);
  const float scroll = clamped_tab_scroll(f, p);
  for (PanelTab& t : tabs) t.x -= scroll;
  return tabs;
}

// The tab follows the pointer at the point where it was grabbed but stays within the strip of the
// panel holding its section. The upper bound is kept at or above the lower one, as std::clamp
// requires.
Rect dragged_tab_rect(const SidebarFrame& f) {
  const Sidebar& s = *f.sidebar;
  if (!s.tab_drag) return {};
  const auto i = section_index_of(s, s.tab_drag->kind);
  const std::size_t p = i ? panel_holding_index(s.panels, *i) : 0;
  const Rect area = panel_tab_area(f, p);
  const float title = i ? std::ceil(text::text_width(s.sections[*i].title)) : 0;
  const float w = std::min(title + 30, area.width);
  const float x = std::clamp(s.tab_drag->pointer_x - s.tab_drag->grab, area.x, std::max(area.x + area.width - w, area.x));
  return {x, area.y, w, area.height};
}

// While the search is still running and has hits, the list starts 22 px lower.
float hits_top(const SidebarFrame& f, std::size_t p) {
  const auto r = panel_rect(f, p);
  const float top = r ? r->header_bottom : 0;
  const SidebarFilter& fl = f.sidebar->filter;
  return top + (fl.search_running && fl.hit_count > 0 ? 22.0F : 0.0F);
}

bool shows_filter_hits(const SidebarFrame& f, std::size_t p) {
  return filter_active(*f.sidebar) && !f.spans.empty() && f.spans.front().panel == p;
}

std::optional<Rect> filter_hit_rect(const SidebarFrame& f, std::size_t hit) {
  const SidebarFilter& filter = f.sidebar->filter;
  if (f.spans.empty() || hit >= filter.hit_count) return std::nullopt;
  const std::size_t p = f.spans.front().panel;
  if (!shows_filter_hits(f, p)) return std::nullopt;
  const float scroll = std::clamp(filter.hit_scroll, 0.0F, panel_vertical_overflow(f, p));
  const float top = f.rect.y + hits_top(f, p) - scroll + kFilterHitHeight * static_cast<float>(hit);
  return Rect{f.rect.x + 8, top, f.rect.width - 16, kFilterHitHeight};
}

namespace {

// The cache grows to one slot per panel and hosted pane, plus a last one shared by all indexes out
// of range. The returned reference lasts only until the same cache is resized to a larger size.
std::optional<float>& overflow_slot(std::vector<std::optional<float>>& cache, const Sidebar& s, std::size_t p) {
  cache.resize(std::max(cache.size(), s.panels.size() + s.hosted.size() + 1));
  return cache[std::min(p, cache.size() - 1)];
}

float compute_vertical_overflow(const SidebarFrame& f, std::size_t p);
float compute_horizontal_overflow(const SidebarFrame& f, std::size_t p);

// The height the horizontal scrollbar takes along a panel's bottom.
constexpr float kHorizontalBarBand = 10.0F;

// The widest row of the panel's shown section, label, indent and count
// included; none while the panel cannot scroll sideways (filter hits shown,
// collapsed, no section).
std::optional<float> widest_row_width(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  if (shows_filter_hits(f, p) || (p < s.panels.size() && s.panels[p].collapsed)) return std::nullopt;
  const auto section = panel_section_index(s, p);
  if (!section) return std::nullopt;
  float widest = 0;
  for (const SidebarRow& row : s.sections[*section].rows) {
    float w = text::text_width(row.label) + static_cast<float>(row.depth) * kRowIndent + kRowIndent + 26;
    if (row.count_label) w += text::text_width(*row.count_label) + 8;
    widest = std::max(widest, w);
  }
  return widest;
}

}  // namespace

// Computed on first use and kept for the life of the frame. The horizontal overflow asks for this
// one through the content width, so the computation here must not ask for the horizontal one, or
// the two would call each other without end.
float panel_vertical_overflow(const SidebarFrame& f, std::size_t p) {
  std::optional<float>& slot = overflow_slot(f.vertical_overflow, *f.sidebar, p);
  if (!slot) slot = compute_vertical_overflow(f, p);
  return *slot;
}

float panel_horizontal_overflow(const SidebarFrame& f, std::size_t p) {
  std::optional<float>& slot = overflow_slot(f.horizontal_overflow, *f.sidebar, p);
  if (!slot) slot = compute_horizontal_overflow(f, p);
  return *slot;
}

namespace {

// With the header ending at 80, 300 px of rows and the panel's bottom at 330, the overflow is 50;
// a horizontal bar makes it 60.
float compute_vertical_overflow(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  const auto r = panel_rect(f, p);
  if (!r) return 0;
  float content_bottom = r->header_bottom;
  if (shows_filter_hits(f, p)) {
    content_bottom = hits_top(f, p) + kFilterHitHeight * static_cast<float>(s.filter.hit_count);
  } else if (const auto section = panel_section_index(s, p)) {
    content_bottom += section_body_height(s, *section, f.metrics);
  }
  // A horizontal scrollbar covers the panel's last 10 px; the rows scroll
  // clear of it so the last one is never hidden under the bar. The test
  // takes the narrower content width a vertical bar leaves, since the
  // content width itself depends on this overflow.
  if (const auto widest = widest_row_width(f, p); widest && *widest - (base_content_width(f, p) - 2) > 0.5F) {
    content_bottom += kHorizontalBarBand;
  }
  return std::max(content_bottom - r->bottom, 0.0F);
}

float compute_horizontal_overflow(const SidebarFrame& f, std::size_t p) {
  const auto widest = widest_row_width(f, p);
  return widest ? std::max(*widest - panel_content_width(f, p), 0.0F) : 0.0F;
}

}  // namespace

// A panel without a shown section scrolls by spare_scroll. The stored value is clamped here, so a
// section that shrank doesn't stay scrolled past its end.
float panel_scroll(const SidebarFrame& f, std::size_t p) {
  const Sidebar& s = *f.sidebar;
  const auto section = panel_section_index(s, p);
  const float scroll = section ? s.sections[*section].scroll_y : s.spare_scroll;
  return std::clamp(scroll, 0.0F, panel_vertical_overflow(f, p));
}

namespace {

float current_hscroll(const SidebarFrame& f, std::size_t p) {
  const auto section = panel_section_index(*f.sidebar, p);
  const float sx = section ? f.sidebar->sections[*section].scroll_x : 0.0F;
  return std::clamp(sx, 0.0F, panel_horizontal_overflow(f, p));
}

}  // namespace

// The thumb takes the visible share of the track, and its position follows the scroll. With a 200
// px body, 200 px of overflow and no horizontal bar, the track is 196 and the thumb 98; scrolled
// by 100 it sits 49 px down.
std::optional<ScrollbarRects> vertical_scrollbar(const SidebarFrame& f, std::size_t p) {
  const auto r = panel_rect(f, p);
  const float overflow = panel_vertical_overflow(f, p);
  if (!r || overflow <= 0.5F) return std::nullopt;
  const Rect frame = panel_frame_rect(f, p);
  const float body = r->bottom - r->header_bottom;
  const bool horizontal = panel_horizontal_overflow(f, p) > 0.5F;
  const float track = std::max(body - 4 - (horizontal ? 10.0F : 0.0F), 0.0F);
  const float scroll = shows_filter_hits(f, p) ? std::clamp(f.sidebar->filter.hit_scroll, 0.0F, overflow)
                                               : panel_scroll(f, p);
  // The thumb is at least 16 px, or the whole track if that is shorter, which also keeps the
  // clamp's bounds in order.
  const float thumb = std::clamp(body / (overflow + body) * track, std::min(16.0F, track), track);
  const Rect t{frame.x + frame.width - 10, f.rect.y + r->header_bottom + 2, 6, track};
  return ScrollbarRects{t, {t.x, t.y + (track - thumb) * scroll / overflow, 6, thumb}};
}

std::optional<ScrollbarRects> horizontal_scrollbar(const SidebarFrame& f, std::size_t p) {
  const auto r = panel_rect(f, p);
  const float overflow = panel_horizontal_overflow(f, p);
  if (!r || overflow <= 0.5F) return std::nullopt;
  const Rect frame = panel_frame_rect(f, p);
  const bool vertical = panel_vertical_overflow(f, p) > 0.5F;
  // Stops 10 px earlier when there is a vertical bar, so the two don't cross in the corner.
  const float track = std::max(frame.width - 8 - (vertical ? 10.0F : 0.0F), 0.0F);
  const float content = panel_content_width(f, p);
  const float thumb = std::clamp(content / (overflow + content) * track, std::min(16.0F, track), track);
  const Rect t{frame.x + 4, f.rect.y + r->bottom - 8, track, 6};
  return ScrollbarRects{t, {t.x + (track - thumb) * current_hscroll(f, p) / overflow, t.y, thumb, 6}};
}

// Scrolls by the least amount that brings the row fully into view, and not at all if it already
// is. With the header ending at 100, the bottom at 300 and a 20 px row at offset 250, the row ends
// at 370 and the scroll becomes 70. For a row taller than the view, it depends on which edge lies
// outside first.
void reveal_row(Sidebar& s, const SidebarMetrics& m, float window_width, float window_height, std::size_t section,
                std::size_t row) {
  if (section >= s.sections.size() || row >= s.sections[section].rows.size()) return;
  const SidebarFrame f = sidebar_frame(s, m, window_width, window_height);
  const std::size_t p = panel_of_section(s, section);
  const auto r = panel_rect(f, p);
  if (!r) return;
  const float overflow = panel_vertical_overflow(f, p);
  const SidebarSection& sec = s.sections[section];
  const float y = r->header_bottom + row_offset_in_section(s, section, row, m);
  const float h = sidebar_item_row_height(sec, sec.rows[row], m);
  float scroll = panel_scroll(f, p);
  if (y < r->header_bottom + scroll) {
    scroll = y - r->header_bottom;
  } else if (y + h > scroll + r->bottom) {
    scroll = y + h - r->bottom;
  }
  s.sections[section].scroll_y = std::clamp(scroll, 0.0F, overflow);
}

// The same least movement for the filter's hits, which have their own scroll value and a list
// start that hits_top may push down.
void reveal_filter_hit(Sidebar& s, const SidebarMetrics& m, float window_width, float window_height,
                       std::size_t hit) {
  const SidebarFrame f = sidebar_frame(s, m, window_width, window_height);
  if (f.spans.empty()) return;
  const std::size_t p = f.spans.front().panel;
  const float list_top = hits_top(f, p);
  const float top = list_top + kFilterHitHeight * static_cast<float>(hit);
  const float overflow = panel_vertical_overflow(f, p);
  float scroll = s.filter.hit_scroll;
  if (top < list_top + scroll) {
    scroll = top - list_top;
  } else if (top + kFilterHitHeight > scroll + f.spans.front().bottom) {
    scroll = top + kFilterHitHeight - f.spans.front().bottom;
  }
  s.filter.hit_scroll = std::clamp(scroll, 0.0F, overflow);
}

// Over a header the section joins the tab strip; over the body, the height of the pointer decides
// between merging and a new panel above or below. In a 200 px body, 56 to 144 px merges, less
// opens above and more opens below. Gaps between panels and points beside the sidebar give no
// target.
std::optional<SectionDropTarget> section_drop_target(const SidebarFrame& f, SidebarSectionKind dragged, float x,
                                                     float y) {
  const Sidebar& s = *f.sidebar;
  if (x < f.rect.x || x > f.rect.x + f.rect.width) return std::nullopt;
  const float ry = y - f.rect.y;
  const auto span = panel_at_y(f.spans, ry);
  if (!span) return std::nullopt;
  const std::size_t p = span->panel;
  using K = SectionDropTarget::Kind;
  if (ry < span->header_bottom) {
    // Counts the tabs whose middle lies left of the pointer, leaving out the dragged one, so the
    // position is the index in the strip without it.
    std::size_t position = 0;
    for (const PanelTab& tab : scrolled_panel_tabs(f, p)) {
      if (s.sections[tab.section].kind != dragged && tab.x + tab.width / 2 < x) ++position;
    }
    return SectionDropTarget{K::TabStrip, p, position};
  }
  const float body = span->bottom - span->header_bottom;
  const float fraction = (ry - span->header_bottom) / std::max(body, 1.0F);
  // Height each half would get after a split, less 8 px. If that is below the minimum panel
  // height, the whole body merges.
  const float half = (span->bottom - span->top - 8) * 0.5F;
  if (half < min_panel_height(f.metrics) || (fraction >= 0.28F && fraction <= 0.72F)) {
    return SectionDropTarget{K::Merge, p, 0};
  }
  const std::vector<std::size_t> tabs = panel_sections(s, p);
  // Splitting a panel that holds nothing but the dragged section would only recreate it, so this
  // is reported as a merge with itself.
  const bool only_dragged = s.panels[p].section_count == 1 && tabs.size() == 1 && s.sections[tabs[0]].kind == dragged;
  if (only_dragged) return SectionDropTarget{K::Merge, p, 0};
  return SectionDropTarget{fraction < 0.28F ? K::NewAbove : K::NewBelow, p, 0};
}

// The menu is 80 to 168 px wide, aligned with the content's right edge, and opens below the row
// with a 2 px overlap. Three entries make it 88 px high: for a 21 px row at 500 it would start at
// 519, and with the panel ending at 600 it flips above the row to 414.
Rect popup_menu_rect(const SidebarFrame& f, std::size_t p, std::size_t items, float row_y, float row_height) {
  const Rect frame = panel_frame_rect(f, p);
  const float content = panel_content_width(f, p);
  const float w = std::clamp(content, 80.0F, 168.0F);
  const float x = std::max(frame.x + 8 + content - w, frame.x + 4);
  const float h = 26 * static_cast<float>(items) + 10;
  const auto r = panel_rect(f, p);
  const float panel_top = f.rect.y + (r ? r->top : 0);
  const float panel_bottom = f.rect.y + (r ? r->bottom : f.rect.height);
  float y = row_y + row_height - 2;
  if (y + h > panel_bottom - 4) y = std::max(row_y - h + 2, panel_top + 4);
  // A panel too short for the menu either way: it rises as far as needed
  // to keep every entry inside the sidebar (or the pane showing the
  // section), where it can be clicked.
  const float frame_bottom = frame.y + frame.height;
  if (y + h > frame_bottom - 4) y = std::max(frame_bottom - 4 - h, frame.y + 4);
  return {x, y, w, h};
}

std::optional<Rect> row_menu_rect(const SidebarFrame& f, SidebarSectionKind kind, const SidebarRowMenu& menu) {
  const Sidebar& s = *f.sidebar;
  const auto section = section_index_of(s, kind);
  if (!section) return std::nullopt;
  const std::size_t p = panel_of_section(s, *section);
  // If the row no longer exists, the menu is anchored to the sidebar's top-left corner instead of
  // vanishing.
  const Rect row = row_rect(f, *section, menu.row).value_or(Rect{f.rect.x, f.rect.y, 0, 0});
  return popup_menu_rect(f, p, menu.items, row.y, row.height);
}

// Returns the first open menu whose section exists, checked in the listed order. The result points
// into the sidebar, so it is valid only while that menu stays open.
std::optional<OpenRowMenu> open_row_menu_rect(const SidebarFrame& f) {
  const Sidebar& s = *f.sidebar;
  const std::pair<SidebarSectionKind, const std::optional<SidebarRowMenu>*> menus[] = {
      {SidebarSectionKind::Tags, &s.tag_menu},
      {SidebarSectionKind::Layouts, &s.layout_menu},
      {SidebarSectionKind::Bookmarks, &s.bookmark_menu}};
  for (const auto& [kind, menu] : menus) {
    if (!menu->has_value()) continue;
    const auto rect = row_menu_rect(f, kind, **menu);
    if (rect) return OpenRowMenu{&**menu, *rect};
  }
  return std::nullopt;
}

}  // namespace quorin::ui
