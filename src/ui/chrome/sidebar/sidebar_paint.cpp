/*
 * Paints the sidebar for one frame by appending rectangles, lines, icons and text to layered draw
 * lists. draw_sidebar is the entry point: it lays down the background, filter row and panel
 * headers, then branches on whether a filter is active, to the search results or to the section
 * bodies and the inline input. Nothing here changes the sidebar; hover, focus, drags and
 * animations are read from it, and positions come from the frame's layout. Later entries in a list
 * cover earlier ones, so the order of calls is part of the result. Clips are pushed and popped in
 * pairs, and a new early return must not fall between them.
 */
#include "ui/chrome/sidebar/sidebar_paint.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"
#include "gpu/shapes.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/chrome/footer/footer_row_paint.h"
#include "store/tags/shared_tags.h"
#include "text/text_layout.h"
#include "ui/kit/paint/item_label_paint.h"
#include "ui/kit/paint/tag_dots.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/chrome/sidebar/sidebar_panel_paint.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_section_paint.h"

namespace quorin::ui {

namespace {

using gpu::rect_instance;

// These numbers select a drawing in draw_vector_icon_centered and must agree with its numbering.
constexpr std::uint8_t kIconPlus = 0;
constexpr std::uint8_t kIconCross = 1;
constexpr std::uint8_t kIconSliders = 24;

float sidebar_icon_size(float font_size) { return std::max(1.0F, std::round(font_size)); }

// What `first` counts depends on the kind: callers pass a panel for the collapse chevron, a
// section for the action button, a result row for a filter hit and a gap between panels for the
// divider and grip.
bool sidebar_hover_is(const Sidebar& s, std::uint8_t kind, std::size_t first) {
  return s.hover.kind == kind && s.hover.first == first;
}

// Without a tab drag this is None, so callers can compare each section's kind with it and need no
// separate test for a drag.
SidebarSectionKind carried_kind(const Sidebar& s) {
  return s.tab_drag ? s.tab_drag->kind : SidebarSectionKind::None;
}

void draw_filter_row(gpu::DrawList& list, const SidebarPaintContext& ctx, const store::ThemePalette& palette,
                     std::span<const InkCenteredLabel> toggles, float cw) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  const float fx = f.rect.x + 8;
  const float ty = f.rect.y + f.metrics.top_inset + 10;
  const Rect box{fx, ty, cw, 28};
  draw_input_box_opaque(list.rects, palette, s.filter.focused, s.hover.kind == SidebarHit::FilterField, false, box, 6);
  std::optional<std::uint8_t> hovered_toggle;
  // The hover payload names a toggle only while the hit is FilterMode; for other hits it can mean
  // something else, such as a scrollbar axis, so it is not read then.
  if (s.hover.kind == SidebarHit::FilterMode) hovered_toggle = s.hover.payload;
  // The count is capped because span::first requires at least that many elements; a caller may
  // pass fewer than two labels.
  draw_match_mode_toggles(list, palette, toggles.first(std::min<std::size_t>(2, toggles.size())), s.filter.match_mode,
                          hovered_toggle, box);
  // The text starts 8 in from the box and is 58 narrower than it, which leaves 50 free at the
  // right end. With cw 200 the field is 142 wide. A very narrow sidebar gives width 0, not a
  // negative one.
  draw_text_field(list, s.filter.field,
                  TextFieldPaint{.text_color = ctx.colours.text,
                                 .placeholder_color = ctx.colours.dim,
                                 .selection_color = ctx.colours.selected,
                                 .x = fx + 8,
                                 .centre_y = ty + 14,
                                 .width = std::max(0.0F, cw - 58),
                                 .opacity = 1,
                                 .placeholder = &s.status.search_placeholder,
                                 .ellipsis = ctx.ellipsis,
                                 .glyph_size = ctx.glyph_size,
                                 .focused = s.filter.focused});
}

void draw_chevron(gpu::DrawList& list, const SidebarPaintContext& ctx, std::size_t p, const Rect& r) {
  const Sidebar& s = *ctx.frame.sidebar;
  // Openness 0 points the chevron right and 1 points it down. While this panel is animating, the
  // eased progress replaces the collapsed flag, so the arrow turns gradually instead of jumping.
  float openness = s.panels[p].collapsed ? 0.0F : 1.0F;
  if (s.collapse_anim && s.collapse_anim->panel == p) openness = base::smoothstep(s.collapse_anim->progress);
  const bool hovered = sidebar_hover_is(s, SidebarHit::PanelCollapse, p);
  if (hovered) {
    list.rects.push_back(rect_instance(ctx.colours.hover, r.x + (r.width - 16) / 2, r.y + (r.height - 16) / 2, 16, 16, 6));
  }
  const float font = sidebar_icon_size(ctx.frame.metrics.font_size);
  const float scale = font / 16;
  // The stroke scales with the icon but stays at least 1.2 thick: size 16 gives 1.6, while size 10
  // would give 1.0 and is raised to 1.2.
  const float width = std::max(1.2F, 1.6F * font / 16);
  const float theta = std::clamp(openness, 0.0F, 1.0F) * gpu::kPi / 2;
  const float cx = r.x + r.width / 2;
  const float cy = r.y + r.height / 2;
  const float ct = std::cos(theta);
  const float st = std::sin(theta);
  // The three points describe a right-pointing arrow around the centre. At openness 1 the angle is
  // a quarter turn, so the tip offset (1.75, 0) becomes (0, 1.75), which is downwards on screen.
  const auto tip = rotate_point(cx, cy, ct, st, scale, {1.75F, 0});
  const auto upper = rotate_point(cx, cy, ct, st, scale, {-1.75F, -3.5F});
  const auto lower = rotate_point(cx, cy, ct, st, scale, {-1.75F, 3.5F});
  const gpu::Color colour = hovered ? ctx.colours.text : ctx.colours.dim;
  list.rects.push_back(gpu::line_instance(colour, upper.first, upper.second, tip.first, tip.second, width));
  list.rects.push_back(gpu::line_instance(colour, lower.first, lower.second, tip.first, tip.second, width));
}

void draw_action_button(gpu::DrawList& list, const SidebarPaintContext& ctx, std::size_t p) {
  const Sidebar& s = *ctx.frame.sidebar;
  const auto rect = section_button_rect(ctx.frame, p);
  const auto section = panel_section_index(s, p);
  if (!rect || !section) return;
  const SidebarSection& sec = s.sections[*section];
  std::uint8_t icon = kIconPlus;
  // The kinds that break at once keep the plus and show it even when empty. Storage, OpenTabs and
  // None have no button. Any other kind gets the cross, and only while it has rows. A newly added
  // kind therefore falls into the cross group unless it is listed here.
  switch (sec.kind) {
    case SidebarSectionKind::Layouts:
    case SidebarSectionKind::Bookmarks:
    case SidebarSectionKind::Tags:
    case SidebarSectionKind::Places: break;
    case SidebarSectionKind::Storage:
    case SidebarSectionKind::OpenTabs:
    case SidebarSectionKind::None: return;
    default:
      if (sec.rows.empty()) return;
      icon = kIconCross;
      break;
  }
  // The hover is matched by section index here, unlike the chevron beside it, which is matched by
  // panel index.
  const bool hovered = sidebar_hover_is(s, SidebarHit::SectionAction, *section);
  if (hovered) list.rects.push_back(rect_instance(ctx.colours.hover, rect->x, rect->y, rect->width, rect->height, 6));
  draw_vector_icon_centered(list, icon, rect->x, rect->y, rect->width, rect->height,
                            hovered ? ctx.colours.text : ctx.colours.dim, sidebar_icon_size(ctx.frame.metrics.font_size));
}

void draw_panel_headers(gpu::FrameLayers& layers, const SidebarPaintContext& ctx) {
  const SidebarFrame& f = ctx.frame;
  gpu::DrawList& list = layers.layers[0];
  const SidebarSectionKind carried = carried_kind(*f.sidebar);
  for (const PanelSpan& span : f.spans) {
    const std::size_t p = span.panel;
    const auto top = panel_header_top(f, p);
    // A panel without a header position gets no tabs, chevron or button.
    if (!top) continue;
    const std::vector<PanelTab> tabs = scrolled_panel_tabs(f, p);
    const Rect area = panel_tab_area(f, p);
    const std::vector<PanelTab> laid = layout_panel_tabs(f, p);
    // The total runs from the first tab's left edge to the last tab's right edge. Being a
    // difference, it does not depend on where the strip starts.
    const float total = laid.empty() ? 0.0F : laid.back().x + laid.back().width - laid.front().x;
    const float overflow = std::max(0.0F, total - area.width);
    // Overflow of up to half a pixel counts as fitting, so rounding does not bring up a scrollbar.
    // The test also keeps the division by overflow below away from zero.
    if (overflow > 0.5F) {
      // The clip reaches from 3 above the tabs to 24 below their top, so it includes the 2-high
      // scroll track at +21. It is popped before the chevron and button are drawn, as they may lie
      // beside the tab area.
      push_clip_rect(layers, 0, area.x, *top - 3, area.width, 27);
      draw_panel_tabs(list, ctx, tabs, p, *top, carried);
      list.rects.push_back(rect_instance(ctx.colours.track, area.x, *top + 21, area.width, 2, 1));
      // The thumb is to the area as the area is to the total, at least 16 long but never longer
      // than the area. For an area of 100 and a total of 200 it is 50 long; a scroll of 40 out of
      // 100 then moves it 0.4 of the remaining 50, to 20.
      const float t = std::min(area.width, std::max(area.width * area.width / total, 16.0F));
      const float x = area.x + std::clamp(clamped_tab_scroll(f, p) / overflow, 0.0F, 1.0F) *
                                   std::max(0.0F, area.width - t);
      list.rects.push_back(rect_instance(ctx.colours.thumb, x, *top + 21, t, 2, 1));
      pop_clip(layers, 0);
    } else {
      draw_panel_tabs(list, ctx, tabs, p, *top, carried);
    }
    draw_chevron(list, ctx, p, panel_chevron_rect(f, p));
    draw_action_button(list, ctx, p);
  }
}

void draw_all_scrollbars(gpu::DrawList& list, const SidebarPaintContext& ctx) {
  for (const PanelSpan& span : ctx.frame.spans) draw_panel_scrollbars(list, ctx, span.panel);
}

void draw_search_results(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, float cw) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  const SidebarColours& c = ctx.colours;
  gpu::DrawList& list = layers.layers[0];
  // With no panel spans in the frame, the first panel's computed slot still gives the results a
  // place.
  const PanelSpan slot = f.spans.empty() ? first_panel_slot(s, f.metrics, f.rect.height) : f.spans.front();
  const float x = f.rect.x;
  const float fx = x + 8;
  const float top = f.rect.y + slot.header_bottom;
  const float bottom = f.rect.y + slot.bottom;
  push_clip_rect(layers, 0, x, top, f.rect.width, std::max(0.0F, bottom - top));
  const SidebarFilter& filter = s.filter;
  const text::TextLayout* ellipsis = ctx.ellipsis;
  // Rows appear as soon as there are hits, even if the search is still running; the header line
  // then tells whether the index has already answered.
  if (filter.hit_count > 0) {
    if (filter.search_running && ellipsis != nullptr) {
      const text::TextLayout& header = filter.index_answered ? s.status.index_answered : s.status.searching;
      draw_text_truncated(list, header, *ellipsis, c.dim, ctx.glyph_size, fx + 4, std::max(0.0F, cw - 8), top + 15);
    }
    const float overflow = panel_vertical_overflow(f, slot.panel);
    // The stored scroll is clamped at paint time, so a list that has become shorter does not leave
    // the rows scrolled out of view.
    const float y0 = f.rect.y + hits_top(f, slot.panel) - std::clamp(filter.hit_scroll, 0.0F, overflow);
    const float line = f.metrics.font_size + 8 * f.metrics.scale;
    for (std::size_t i = 0; i < filter.hit_count; ++i) {
      const float row_top = y0 + kFilterHitHeight * static_cast<float>(i);
      // Rows have a fixed height and run downwards, so the first one below the slot ends the loop,
      // while rows above it are only skipped.
      if (row_top > bottom) break;
      if (row_top + kFilterHitHeight < top) continue;
      // Only kind and row are compared; the middle value of this entry plays no part in the match.
      const SidebarFocusEntry hit_focus{SidebarFocusEntry::Kind::FilterHit, 0, static_cast<std::uint32_t>(i)};
      const auto& focus = s.focus.focus;
      if (focus && focus->kind == hit_focus.kind && focus->row == hit_focus.row) {
        draw_focus_row(list.rects, c.selected, c.accent, fx, row_top + 2, cw, 28);
      }
      if (sidebar_hover_is(s, SidebarHit::FilterHit, i)) list.rects.push_back(rect_instance(c.hover, fx, row_top + 2, cw, 28, 5));
      // The loop runs to hit_count, which may exceed the loaded hits. Such rows, and hits still
      // lacking an icon or label, show their focus and hover marks but no content. This check must
      // stay ahead of the indexing below.
      if (i >= filter.hits.size()) continue;
      const SidebarFilterHit& hit = filter.hits[i];
      if (!hit.icon || !hit.label) continue;
      const store::TagColors tags = store::path_tag_colors(hit.path);
      // The width of the tag dots is taken off before the name is laid out, so a long name is cut
      // short instead of running under them.
      const float room = std::max(0.0F, cw - 30 - tag_dots_width(tags.count));
      draw_item_label(list, ItemLabel{.icon = &*hit.icon,
                                      .icons = ctx.icons,
                                      .name = &*hit.label,
                                      .ellipsis = ellipsis,
                                      .x = fx + 2,
                                      .y = row_top + (kFilterHitHeight - line) / 2,
                                      .row_height = line,
                                      .max_width = room,
                                      .fade = 1,
                                      .colour = c.text,
                                      .pixel_size = ctx.glyph_size});
      if (tags.count > 0) {
        const float name_x = fx + 2 + kItemLabelTextOffset;
        const TagDotsOffsets at = tag_dots_offsets(tags.count, name_x, room, text::text_width(*hit.label));
        draw_tag_dots(list, tags, c.bg_chrome, at.dots_x, row_top + kFilterHitHeight / 2);
      }
    }
  } else if (ellipsis != nullptr) {
    // The status is used directly as an index, so the order of this table must match the values
    // filter_status returns. Index 1, the invalid pattern, is also the one shown in the danger
    // colour.
    const std::uint8_t m = filter_status(filter);
    const text::TextLayout* texts[] = {&s.status.searching, &s.status.invalid_pattern, &s.status.wildcard_hint,
                                       &s.status.no_matches};
    const text::TextLayout& message = *texts[m];
    const float room = std::max(0.0F, cw - 8);
    // A short message is centred: with room 192 and text 100 wide it is shifted by 46. One wider
    // than the room gets shift 0 and is truncated.
    const float tw = std::min(text::text_width(message), room);
    // The baseline prefers 44 below the top, moves up to stay 8 above the bottom, but never rises
    // above top + 16. For top 100 and bottom 140 it is 132; for bottom 110 it is 116, and the clip
    // cuts off what passes the slot.
    const float baseline = std::max(std::min(top + 44, bottom - 8), top + 16);
    draw_text_truncated(list, message, *ellipsis, m == 1 ? c.danger : c.text, ctx.glyph_size,
                        fx + 4 + (room - tw) / 2, room, baseline);
  }
  // The scrollbars and the drop indicator come after the pop, so they are not cut to the results
  // slot.
  pop_clip(layers, 0);
  draw_all_scrollbars(list, ctx);
  draw_section_drop_indicator(layers, ctx);
}

// The grip lies on the divider, so hovering either counts. If only the divider counted, the grip
// would vanish as soon as the pointer moved onto it.
bool gap_hovered(const Sidebar& s, std::size_t k) {
  return (s.hover.kind == SidebarHit::PanelDivider || s.hover.kind == SidebarHit::PanelGrip) && s.hover.first == k;
}

void draw_separators(gpu::DrawList& list, const SidebarPaintContext& ctx) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  const SidebarColours& c = ctx.colours;
  const float fx = f.rect.x + 8;
  const float w = f.rect.width - 16;
  // Writing the bound as k + 1 < size avoids the unsigned wrap that size - 1 would give for an
  // empty list. Gap k lies between spans k and k + 1.
  for (std::size_t k = 0; k + 1 < f.spans.size(); ++k) {
    const PanelSpan& a = f.spans[k];
    const PanelSpan& b = f.spans[k + 1];
    const float sy = f.rect.y + (a.bottom + b.top) / 2;
    // A dragged splitter is identified by the panel above it, not by the gap index used for hover.
    // It gets a solid accent line and no grip.
    if (s.splitter_active && s.splitter_panel == a.panel) {
      list.rects.push_back(rect_instance(c.accent, fx, sy - 1, w, 2, 0.5F));
      continue;
    }
    const bool hovered = sidebar_hover_is(s, SidebarHit::PanelDivider, k);
    const float t = hovered ? 2.0F : 1.0F;
    // Half the thickness is subtracted so the line grows evenly around the middle of the gap when
    // hovered.
    list.rects.push_back(rect_instance(hovered ? c.accent_a60 : c.border, fx, sy - t / 2, w, t, 0.5F));
    const bool collapsed = s.panels[a.panel].collapsed || s.panels[b.panel].collapsed;
    // The grip needs a hovered gap and two open neighbours; a collapsed panel on either side
    // leaves just the line.
    if (!gap_hovered(s, k) || filter_active(s) || collapsed) continue;
    const Rect button{f.rect.x + (f.rect.width - 30) / 2, sy - 8, 30, 16};
    const bool hovered2 = sidebar_hover_is(s, SidebarHit::PanelGrip, k);
    list.rects.push_back(rect_instance(hovered2 ? c.accent : c.bg_content, button.x, button.y, 30, 16, 8));
    gpu::outline_into(c.accent_a60, list.rects, button.x, button.y, 30, 16, 1, 8);
    draw_vector_icon_centered(list, kIconSliders, button.x, button.y, 30, 16, hovered2 ? c.bg_content : c.accent_a60,
                              sidebar_icon_size(f.metrics.font_size));
  }
}

void draw_carried_tab(gpu::FrameLayers& layers, const SidebarPaintContext& ctx) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  if (!s.tab_drag) return;
  const auto section = section_index_of(s, s.tab_drag->kind);
  if (!section) return;
  const Rect tab = dragged_tab_rect(f);
  const Rect& r = f.rect;
  // The tab keeps the point where it was grabbed under the pointer and stays inside the sidebar.
  // For a sidebar from 0 to 200 and a tab 80 wide, pointer 150 with grab 20 gives 130, held to
  // 120. The inner max keeps the upper bound from dropping below the lower one, which std::clamp
  // does not allow.
  float mx = std::clamp(s.tab_drag->pointer_x - s.tab_drag->grab, r.x, std::max(r.x, r.x + r.width - tab.width));
  float my = std::clamp(s.tab_drag->pointer_y - 10.5F, r.y, std::max(r.y, r.y + r.height - 21));
  const std::size_t holder = panel_holding_index(s.panels, *section);
  const auto& target = s.tab_drag->target;
  // Over the strip of the panel it already belongs to, the tab snaps to its laid-out place in the
  // header instead of following the pointer.
  if (target && target->kind == SectionDropTarget::Kind::TabStrip && target->panel == holder) {
    mx = tab.x;
    my = panel_header_top(f, holder).value_or(r.y);
  }
  const SidebarColours& c = ctx.colours;
  gpu::DrawList& list = layers.layers[1];
  push_clip_rect(layers, 1, r.x, r.y, r.width, r.height);
  // A rectangle larger by 1 on each side, drawn first, leaves a border around the fill. The glyph
  // and title offsets repeat those of draw_panel_tabs, so the tab looks the same when lifted.
  list.rects.push_back(rect_instance(c.border, mx - 1, my - 1, tab.width + 2, 23, 7));
  list.rects.push_back(rect_instance(c.bg_float, mx, my, tab.width, 21, 6));
  draw_section_glyph(list, s.tab_drag->kind, c.text, mx + 6, my + 10.5F);
  if (ctx.ellipsis != nullptr) {
    draw_text_truncated(list, s.sections[*section].title, *ctx.ellipsis, c.text, ctx.glyph_size, mx + 23,
                        std::max(0.0F, tab.width - 29), my + 15.12F);
  }
  pop_clip(layers, 1);
}

void draw_panel_bodies(gpu::FrameLayers& layers, const SidebarPaintContext& ctx) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  draw_separators(layers.layers[0], ctx);
  const SidebarSectionKind carried = carried_kind(s);
  for (std::size_t k = 0; k < s.sections.size(); ++k) {
    const SidebarSectionKind kind = s.sections[k].kind;
    // The carried section's body is left out along with its tab, so its panel stays empty of it
    // during the drag.
    if (kind == carried || section_hidden(s, kind) || !section_is_shown(s, kind)) continue;
    const std::size_t p = panel_of_section(s, k);
    if (p >= s.panels.size()) continue;  // hosted: the pane draws it
    draw_section(layers, ctx, k, p);
  }
  // These three draw on layer 1 in this order, so the carried tab covers the drop marker and any
  // open menu. The scrollbars go last on layer 0, on top of the section bodies.
  draw_sidebar_overlays(layers, ctx);
  draw_section_drop_indicator(layers, ctx);
  draw_carried_tab(layers, ctx);
  draw_all_scrollbars(layers.layers[0], ctx);
}

}  // namespace

// The caller passes the cosine and sine, so several points of one shape can share a single
// evaluation. Scaling applies to the offset only, never to the centre.
std::pair<float, float> rotate_point(float cx, float cy, float cos_t, float sin_t, float scale,
                                     std::pair<float, float> point) {
  const auto [px, py] = point;
  return {cx + (px * cos_t - py * sin_t) * scale, cy + (py * cos_t + px * sin_t) * scale};
}

namespace {

// The open inline input over its row: its box (outlined in the danger
// colour after a refused commit) and its field.
void draw_inline_input(gpu::DrawList& list, const SidebarPaintContext& ctx, const store::ThemePalette& palette) {
  const Sidebar& s = *ctx.frame.sidebar;
  const auto box = inline_rename_rect(ctx.frame);
  // If more than one input were open, the first in this order would be drawn.
  const std::optional<SidebarRowInput>* inputs[] = {&s.layout_rename, &s.bookmark_rename, &s.network_input,
                                                     &s.tag_rename};
  const auto open = std::ranges::find_if(inputs, [](const auto* input) { return input->has_value(); });
  if (!box || open == std::end(inputs)) return;
  // The three dereferences go from the iterator to the array entry, from there to the optional,
  // and then to its value. The check above ensures that the value exists.
  const SidebarRowInput& input = ***open;
  draw_input_box_opaque(list.rects, palette, true, false, input.refused, *box, 5);
  draw_text_field(list, input.field,
                  TextFieldPaint{.text_color = ctx.colours.text,
                                 .placeholder_color = ctx.colours.dim,
                                 .selection_color = ctx.colours.selected,
                                 .x = box->x + 6,
                                 .centre_y = box->y + box->height / 2,
                                 .width = std::max(0.0F, box->width - 12),
                                 .opacity = 1,
                                 .placeholder = &input.placeholder,
                                 .ellipsis = ctx.ellipsis,
                                 .glyph_size = ctx.glyph_size,
                                 .focused = true});
}

}  // namespace

void draw_sidebar(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, const store::ThemePalette& palette,
                  std::span<const InkCenteredLabel> toggles) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  const Rect& r = f.rect;
  gpu::DrawList& list = layers.layers[0];
  list.rects.push_back(rect_instance(ctx.colours.bg_chrome, r.x, r.y, r.width, r.height, 6));
  // The content width is needed even with no panel spans, since the filter row is still drawn; the
  // first panel's slot stands in for the missing span.
  const PanelSpan slot = f.spans.empty() ? first_panel_slot(s, f.metrics, r.height) : f.spans.front();
  const float cw = panel_content_width(f, slot.panel);
  draw_filter_row(list, ctx, palette, toggles, cw);
  draw_panel_headers(layers, ctx);
  // An active filter replaces the bodies completely: separators, sections, row menus, the carried
  // tab and the inline input are not drawn, even if their state is still set.
  if (filter_active(s)) {
    draw_search_results(layers, ctx, cw);
  } else {
    draw_panel_bodies(layers, ctx);
    // The input goes on layer 1 after the bodies, so it covers the row being edited.
    draw_inline_input(layers.layers[1], ctx, palette);
  }
}

}  // namespace quorin::ui
