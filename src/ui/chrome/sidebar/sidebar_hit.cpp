/*
 * Maps a window point to one SidebarHit saying which part of the sidebar lies under it, and stores
 * that hit as the sidebar's hover. hit_test_sidebar computes one SidebarFrame and passes it down
 * through tests in a fixed order; the first match wins, so overlapping parts are settled by that
 * order alone. Points inside the sidebar go from open menu and scrollbars to filter field, panel
 * gaps, headers and rows, while sections shown in panes take a shorter path through the same
 * helpers. The stored hover is also an input, since a panel grip is found only while its gap is
 * already hovered.
 */
#include "ui/chrome/sidebar/sidebar_hit.h"

#include <cmath>

#include "store/settings/display_scale.h"
#include "text/shape_text.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/sidebar/row_end_buttons.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/topband/top_band.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

namespace {

// The arguments are ordered by how often callers need them, not as in SidebarHit, where payload
// comes directly after kind.
SidebarHit hit(std::uint8_t kind, std::size_t first = 0, std::size_t second = 0, std::uint8_t payload = 0) {
  return SidebarHit{kind, payload, first, second};
}

// The open row menu's item under the point, or "outside" for any other
// point; none while no menu is open.
std::optional<SidebarHit> row_menu_hit(const SidebarFrame& f, float x, float y) {
  const Sidebar& s = *f.sidebar;
  const std::optional<SidebarRowMenu>* menu = nullptr;
  SidebarSectionKind kind = SidebarSectionKind::None;
  if (s.tag_menu) {
    menu = &s.tag_menu;
    kind = SidebarSectionKind::Tags;
  } else if (s.layout_menu && !s.bookmark_menu) {
    menu = &s.layout_menu;
    kind = SidebarSectionKind::Layouts;
  } else if (s.bookmark_menu) {
    menu = &s.bookmark_menu;
    kind = SidebarSectionKind::Bookmarks;
  }
  // No open menu is the only case that returns nothing. Once a menu is open each point gets an
  // answer here, so callers never reach the rows behind it.
  if (menu == nullptr) return std::nullopt;
  const auto rect = row_menu_rect(f, kind, **menu);
  // Items are 26 px high and start 5 px below the menu's top: 60 px down gives floor(55 / 26) =
  // item 2. The check against the top 5 px also keeps a negative number from being cast to an
  // unsigned index.
  if (rect && touches_point(*rect, x, y) && y >= rect->y + 5) {
    const auto item = static_cast<std::size_t>(std::floor((y - rect->y - 5) / 26));
    if (item < (*menu)->items) return hit(SidebarHit::PopupItem, item);
  }
  return hit(SidebarHit::PopupOutside);
}

std::optional<SidebarHit> scrollbar_hit(const SidebarFrame& f, std::size_t p, float x, float y) {
  // Only points near the panel's right or bottom edge can be on a bar;
  // the bars themselves need the panel's overflows.
  const Rect frame = panel_frame_rect(f, p);
  const auto r = panel_rect(f, p);
  if (!r) return std::nullopt;
  // With the frame's right edge at 240, x from 230 to 236 passes.
  const bool near_right = x >= frame.x + frame.width - 10 && x <= frame.x + frame.width - 4;
  const bool near_bottom = y >= f.rect.y + r->bottom - 8 && y <= f.rect.y + r->bottom - 2;
  if (!near_right && !near_bottom) return std::nullopt;
  // The vertical bar is asked first and so wins where both tracks meet. Payload 0 means vertical
  // and 1 horizontal, with the panel in first.
  if (const auto v = vertical_scrollbar(f, p); v && touches_point(v->track, x, y)) {
    return hit(SidebarHit::Scrollbar, p, 0, 0);
  }
  if (const auto h = horizontal_scrollbar(f, p); h && touches_point(h->track, x, y)) {
    return hit(SidebarHit::Scrollbar, p, 0, 1);
  }
  return std::nullopt;
}

// `e` is the distance below the editor's top. Gaps between the controls fall through to the plain
// TagEditor hit, so a point on the editor never reaches a row.
std::optional<SidebarHit> tag_editor_hit(const SidebarFrame& f, std::size_t p, float x, float e) {
  const float xr = x - (panel_frame_rect(f, p).x + 8);
  if (e >= 5 && e < 25 && xr >= 8) {
    // Nine swatches sit 20 px apart, and each takes hits up to 16 px from its left. At xr = 50, k
    // is 2 with 2 px left over, a hit; at xr = 66, k is still 2 but 18 px are left over, which is
    // the gap.
    const float k = std::floor((xr - 8) / 20);
    if (k < 9 && xr - 8 - 20 * k <= 16) return hit(SidebarHit::TagEditorSwatch, 0, 0, static_cast<std::uint8_t>(k));
  } else if (e >= 30 && e < 102) {
    // For a content width of 200 the field is 164 wide, from 8 to 172, and the hue strip runs from
    // 178 to 192. The floor of 20 keeps the field usable in a very narrow panel.
    const float sq = std::max(panel_content_width(f, p) - 36, 20.0F);
    if (xr >= 8 && xr <= sq + 8) return hit(SidebarHit::TagEditorColorField);
    if (xr >= sq + 14 && xr <= sq + 28) return hit(SidebarHit::TagEditorHueStrip);
  } else if (e >= 110 && e < 132 && xr >= 8 && xr <= 100) {
    return hit(SidebarHit::TagEditorHex);
  }
  return hit(SidebarHit::TagEditor);
}

bool editing_row(const std::optional<SidebarRowInput>& input, std::size_t row) { return input && input->row == row; }

SidebarHit row_hit(const SidebarFrame& f, const SidebarHitInput& in, std::size_t p, std::size_t i, std::size_t r,
                   float x) {
  const Sidebar& s = *f.sidebar;
  const SidebarSection& sec = s.sections[i];
  const SidebarRow& row = sec.rows[r];
  const float left = row_left(f, p, i);
  const bool lock = row.lock != kRowNoLock;
  const RowEndButtons buttons = row_end_buttons(left + row_width(f, p, i), lock);
  const auto on = [x](const ButtonSpan& b) { return x >= b.left && x < b.right; };
  const bool end_button = x >= buttons.end.left && x <= buttons.end.right;
  const bool child = row.tree_kind == TreePayloadKind::Child;
  // Each kind of section tests its own buttons first; a point that none of them claims leaves the
  // switch and becomes the expander or the row itself. A row being edited answers before its
  // buttons, so they can't be hit during the edit.
  switch (sec.kind) {
    case SidebarSectionKind::Layouts: {
      if (editing_row(s.layout_rename, r)) return hit(SidebarHit::EditingRow);
      if (end_button) return hit(SidebarHit::RowMenu, i, r);
      if (lock && on(buttons.lock)) return hit(SidebarHit::LayoutLock, i, r);
      const bool active = s.active_layout_row == r && s.current_layout_row != r;
      if (active && on(buttons.reload)) return hit(SidebarHit::LayoutReload, i, r);
      break;
    }
    case SidebarSectionKind::Bookmarks:
      if (editing_row(s.bookmark_rename, r)) return hit(SidebarHit::EditingRow);
      if (end_button) {
        // Bookmark folders and the child rows of a tree open a menu at their right end; other
        // bookmark rows have the remove button there.
        const bool menu = row.row_kind == SidebarRowKind::BookmarkFolder || child;
        return hit(menu ? SidebarHit::RowMenu : SidebarHit::RowRemove, i, r);
      }
      break;
    case SidebarSectionKind::Tags:
      if (editing_row(s.tag_rename, r)) return hit(SidebarHit::EditingRow);
      if (!s.tag_editor && end_button) return hit(SidebarHit::RowMenu, i, r);
      if ((row.colour & 0xFF) != 0xFF) {
        // The dot starts 20 px past the indent, clear of the 18 px expander. At depth 2 the
        // expander covers left + 36 to left + 54 and the dot left + 56 to left + 76.
        const float dot = left + static_cast<float>(row.depth) * kRowIndent + 20;
        if (x >= dot && x <= dot + 20) return hit(SidebarHit::TagDot, i, r);
      }
      break;
    case SidebarSectionKind::Places:
      if (editing_row(s.network_input, r)) return hit(SidebarHit::EditingRow);
      // The callback may be empty, and calling an empty std::function throws, so it is tested
      // first. Without it the right end of a Places row counts as the row.
      if (!child && end_button && in.user_network_place && in.user_network_place(row.path)) {
        return hit(SidebarHit::RowRemove, i, r);
      }
      break;
    case SidebarSectionKind::Recents:
      if (!child && end_button) return hit(SidebarHit::RowRemove, i, r);
      break;
    default: break;
  }
  const float expander = left + static_cast<float>(row.depth) * kRowIndent;
  if (row.expander != kRowNoExpander && x >= expander && x <= expander + kRowIndent) {
    return hit(SidebarHit::RowExpander, i, r);
  }
  return hit(SidebarHit::Row, i, r);
}

// `ry` is measured from the sidebar's top, like the section spans. `p` may also number a section
// shown in a pane, as panel_of_section is all that ties sections to it.
SidebarHit section_body_hit(const SidebarFrame& f, const SidebarHitInput& in, std::size_t p, float x, float ry) {
  const Sidebar& s = *f.sidebar;
  for (std::size_t i = 0; i < s.sections.size(); ++i) {
    if (panel_of_section(s, i) != p) continue;
    const SectionSpan span = section_span(f, i, true);
    if (span.height <= 0.5F || ry < span.top || ry >= span.top + span.height) continue;
    const float local = ry - span.top;
    if (s.sections[i].kind == SidebarSectionKind::Tags) {
      // The open tag editor takes up space within the section's body, so it is tested before the
      // offset is turned into a row.
      if (const auto offset = tag_editor_offset(s, f.metrics);
          offset && local >= *offset && local < *offset + kTagEditorHeight) {
        if (const auto h = tag_editor_hit(f, p, x, local - *offset)) return *h;
      }
    }
    const auto r = row_index_at_offset(s, i, local, f.metrics);
    if (!r) continue;
    return row_hit(f, in, p, i, *r, x);
  }
  return hit(SidebarHit::Empty);
}

SidebarHit header_hit(const SidebarFrame& f, const PanelSpan& span, float x, float y) {
  const Sidebar& s = *f.sidebar;
  const std::size_t p = span.panel;
  if (const auto button = section_button_rect(f, p); button && touches_point(*button, x, y)) {
    return hit(SidebarHit::SectionAction, panel_section_index(s, p).value_or(0));
  }
  if (touches_point(panel_chevron_rect(f, p), x, y)) return hit(SidebarHit::PanelCollapse, p);
  const Rect area = panel_tab_area(f, p);
  // Scrolled tabs can reach past their strip, so the point must lie within the strip before any
  // tab is tried.
  if (x >= area.x && x <= area.x + area.width) {
    for (const PanelTab& tab : scrolled_panel_tabs(f, p)) {
      if (x >= tab.x && x < tab.x + tab.width) return hit(SidebarHit::SectionTab, tab.section);
    }
  }
  return hit(SidebarHit::Empty);
}

SidebarHit filter_body_hit(const SidebarFrame& f, std::size_t p, float ry) {
  const SidebarFilter& fl = f.sidebar->filter;
  const float list_top = hits_top(f, p) - fl.hit_scroll;
  // Above the list's top the difference would be negative and must not be cast to an index. With
  // the top at 68, ry = 140 gives floor(72 / 32) = hit 2.
  if (ry >= list_top) {
    const auto index = static_cast<std::size_t>(std::floor((ry - list_top) / kFilterHitHeight));
    if (index < fl.hit_count) return hit(SidebarHit::FilterHit, index);
  }
  if (fl.hit_count == 0 && filter_status(fl) == 2) return hit(SidebarHit::WildcardHint);
  return hit(SidebarHit::Empty);
}

// Reads the hover left by the previous hit test, where `k` is the gap between spans k and k + 1.
bool hovering_gap(const Sidebar& s, std::size_t k) {
  return (s.hover.kind == SidebarHit::PanelDivider || s.hover.kind == SidebarHit::PanelGrip) && s.hover.first == k;
}

SidebarHit inside_sidebar_hit(const SidebarFrame& f, const SidebarHitInput& in, float x, float y) {
  const Sidebar& s = *f.sidebar;
  if (const auto menu = row_menu_hit(f, x, y)) return *menu;
  for (const PanelSpan& span : f.spans) {
    if (const auto bar = scrollbar_hit(f, span.panel, x, y)) return *bar;
  }
  // Sections shown in panes are numbered after the sidebar's own panels, so the first one is panel
  // s.panels.size().
  for (std::size_t h = 0; h < s.hosted.size(); ++h) {
    if (const auto bar = scrollbar_hit(f, s.panels.size() + h, x, y)) return *bar;
  }
  const float ry = y - f.rect.y;
  const float inset = f.metrics.top_inset;
  if (ry < inset) return hit(SidebarHit::Nothing);
  // The whole 28 px band belongs to the filter field apart from its two mode buttons, including
  // the margins beside the field.
  if (ry >= inset + 10 && ry < inset + 38) {
    const Rect field = sidebar_filter_rect(s, f.metrics, f.window_width);
    for (int b = 0; b < 2; ++b) {
      if (touches_point(filter_mode_button_rect(field, b), x, y)) {
        return hit(SidebarHit::FilterMode, 0, 0, static_cast<std::uint8_t>(b));
      }
    }
    return hit(SidebarHit::FilterField);
  }
  const bool filtering = filter_active(s);
  // An active filter overrides collapsing, so no panel counts as collapsed while it is on.
  const auto collapsed = [&](std::size_t p) { return !filtering && s.panels[p].collapsed; };
  // Grips must come before the gaps and panels, because a grip is 16 px high and sticks out of its
  // gap. For a gap from 300 to 308 it spans 296 to 312, 4 px into each neighbour. As it needs the
  // gap to be hovered already, those 4 px belong to the panels until the pointer has touched the
  // divider.
  for (std::size_t k = 0; k + 1 < f.spans.size(); ++k) {
    const PanelSpan& a = f.spans[k];
    const PanelSpan& b = f.spans[k + 1];
    if (!hovering_gap(s, k) || filtering || collapsed(a.panel) || collapsed(b.panel)) continue;
    const Rect grip{f.rect.x + (f.rect.width - 30) / 2, f.rect.y + (a.bottom + b.top) / 2 - 8, 30, 16};
    if (touches_point(grip, x, y)) return hit(SidebarHit::PanelGrip, k);
  }
  for (std::size_t k = 0; k + 1 < f.spans.size(); ++k) {
    const PanelSpan& a = f.spans[k];
    const PanelSpan& b = f.spans[k + 1];
    if (ry >= a.bottom && ry < b.top) {
      return collapsed(a.panel) || collapsed(b.panel) ? hit(SidebarHit::Empty) : hit(SidebarHit::PanelDivider, k);
    }
  }
  const auto span = panel_at_y(f.spans, ry);
  if (!span) return hit(SidebarHit::Empty);
  // The header test must precede the body tests, which don't check for the header themselves.
  if (ry < span->top + kPanelHeader) return header_hit(f, *span, x, y);
  if (!filtering) return section_body_hit(f, in, span->panel, x, ry);
  return filter_body_hit(f, span->panel, ry);
}

}  // namespace

SidebarHit hit_test_sidebar(const Sidebar& s, const SidebarHitInput& in, float x, float y) {
  if (touches_point(sidebar_toggle_rect(in.metrics.top_inset), x, y)) return hit(SidebarHit::ToggleButton);
  // The frame is needed even while the sidebar is hidden, since sections shown in panes are tested
  // against it too.
  const SidebarFrame f = sidebar_frame(s, in.metrics, in.window_width, in.window_height);
  if (sidebar_visible(s, in.window_width)) {
    const float edge = f.rect.x + f.rect.width;
    // The edge can be grabbed 4 px to either side, so for an edge at 240 from 236 to 244. It is
    // tested before the sidebar's rectangle because half of that range lies outside it, and only
    // once the sidebar is fully shown and its width is at rest.
    if (s.focus.open && s.show_progress >= 0.999F && !s.width_anim && std::abs(x - edge) <= 4 &&
        y >= f.rect.y + in.metrics.top_inset && y <= f.rect.y + f.rect.height) {
      return hit(SidebarHit::ResizeEdge);
    }
    if (touches_point(f.rect, x, y)) return inside_sidebar_hit(f, in, x, y);
  }
  for (std::size_t h = 0; h < s.hosted.size(); ++h) {
    if (!touches_point(s.hosted[h].pane, x, y)) continue;
    const std::size_t p = s.panels.size() + h;
    if (const auto menu = row_menu_hit(f, x, y)) return *menu;
    if (const auto bar = scrollbar_hit(f, p, x, y)) return *bar;
    return section_body_hit(f, in, p, x, y - f.rect.y);
  }
  return hit(SidebarHit::Nothing);
}

// Compares only the fields that a kind uses; kinds under default are equal by kind alone. A new
// kind that carries an index needs a case here, or moving between two of its items would not count
// as a hover change.
bool sidebar_hit_eq(const SidebarHit& a, const SidebarHit& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case SidebarHit::Row:
    case SidebarHit::RowRemove:
    case SidebarHit::RowExpander:
    case SidebarHit::TagDot:
    case SidebarHit::RowMenu:
    case SidebarHit::LayoutLock:
    case SidebarHit::LayoutReload: return a.first == b.first && a.second == b.second;
    case SidebarHit::FilterMode:
    case SidebarHit::TagEditorSwatch: return a.payload == b.payload;
    case SidebarHit::Scrollbar: return a.payload == b.payload && a.first == b.first;
    case SidebarHit::SectionTab:
    case SidebarHit::FilterHit:
    case SidebarHit::SectionAction:
    case SidebarHit::PopupItem:
    case SidebarHit::PanelDivider:
    case SidebarHit::PanelGrip:
    case SidebarHit::PanelCollapse: return a.first == b.first;
    default: return true;
  }
}

SidebarMetrics current_sidebar_metrics() {
  return {.font_size = text::ui_font_size(), .scale = store::effective_ui_scale(), .top_inset = quick_bar_row_height()};
}

bool update_sidebar_hover(Sidebar& s, float window_width, float window_height, float x, float y) {
  const SidebarHitInput in{current_sidebar_metrics(), window_width, window_height, {}};
  // The hit test runs to its end before the hover is replaced, which matters because it reads the
  // old hover to find grips.
  return set_sidebar_hover(s, hit_test_sidebar(s, in, x, y));
}

bool set_sidebar_hover(Sidebar& s, const SidebarHit& h) {
  if (sidebar_hit_eq(s.hover, h)) return false;
  s.hover = h;
  return true;
}

}  // namespace quorin::ui
