/*
 * Paints the movable and floating parts of sidebar panels: header tabs, the marker for where a
 * dragged section would land, scrollbars and row menus. Tabs and scrollbars go into the draw list
 * the caller supplies, while drop markers and open menus go on layer 1 under a clip of their own.
 * An open menu takes one of two routes, through draw_sidebar_overlays or draw_hosted_row_menu,
 * depending on whether its section is hosted in a pane, and both end in draw_row_menu. All state
 * is read from the sidebar and none is changed.
 */
#include "ui/chrome/sidebar/sidebar_panel_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_section_paint.h"

namespace quorin::ui {

namespace {

using gpu::rect_instance;

// Used for tab fills and the drop line. The glyph offset of 10.5 is half of it, and the carried
// tab and header scroll track in sidebar_paint.cpp use 21 as a literal, so they must change
// together.
constexpr float kPanelTabHeight = 21;

// A kind with no section in the sidebar belongs to no panel, so the answer is then false.
bool in_own_panel(const Sidebar& s, const SectionDropTarget& t, SidebarSectionKind kind) {
  const auto i = section_index_of(s, kind);
  return i && panel_holding_index(s.panels, *i) == t.panel;
}

}  // namespace

void draw_panel_tabs(gpu::DrawList& list, const SidebarPaintContext& ctx, std::span<const PanelTab> tabs,
                     std::size_t p, float top, SidebarSectionKind carried) {
  const Sidebar& s = *ctx.frame.sidebar;
  const SidebarColours& c = ctx.colours;
  const auto shown = panel_section_index(s, p);
  const bool expanded = p < s.panels.size() && !s.panels[p].collapsed;
  for (const PanelTab& tab : tabs) {
    const SidebarSection& sec = s.sections[tab.section];
    if (sec.kind == carried) continue;
    float x = tab.x;
    const auto slot = static_cast<std::size_t>(sec.kind);
    // During a drag the animated positions are looked up by section kind, not by section index or
    // tab order, so they stay attached to a tab while the order changes. A kind beyond the table
    // keeps its laid-out place.
    if (s.tab_drag && s.tab_drag_x && slot < s.tab_drag_x->size()) x = (*s.tab_drag_x)[slot];
    const bool is_shown = shown == tab.section;
    const bool hovered = s.hover.kind == SidebarHit::SectionTab && s.hover.first == tab.section;
    // The selected fill appears only in an expanded panel. In a collapsed one the current tab
    // keeps the brighter text colour but is otherwise filled only on hover.
    if (is_shown && expanded) {
      list.rects.push_back(rect_instance(hovered ? c.selected_hover : c.selected, x, top, tab.width, kPanelTabHeight, 6));
    } else if (hovered) {
      list.rects.push_back(rect_instance(c.hover, x, top, tab.width, kPanelTabHeight, 6));
    }
    const gpu::Color colour = is_shown ? c.text : c.dim;
    // A full tab puts its glyph 6 from the left, with the title after it. A tab without a title
    // centres the 12-wide glyph: a width of 24 also gives 6.
    const float glyph_x = tab.full ? x + 6 : x + (tab.width - 12) / 2;
    draw_section_glyph(list, sec.kind, colour, glyph_x, top + 10.5F);
    if (tab.full && ctx.ellipsis != nullptr) {
      // The title starts at 23 and keeps 6 free on the right, hence the 29. A tab 100 wide leaves
      // it 71.
      draw_text_truncated(list, sec.title, *ctx.ellipsis, colour, ctx.glyph_size, x + 23,
                          std::max(tab.width - 29, 0.0F), top + 15.12F);
    }
  }
}

void draw_section_drop_indicator(gpu::FrameLayers& layers, const SidebarPaintContext& ctx) {
  const Sidebar& s = *ctx.frame.sidebar;
  if (s.tab_drag && s.tab_drag->target) draw_section_slot(layers, ctx, *s.tab_drag->target, s.tab_drag->kind);
}

void draw_section_slot(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, const SectionDropTarget& t,
                       SidebarSectionKind dragged) {
  const SidebarFrame& f = ctx.frame;
  const Sidebar& s = *f.sidebar;
  const auto span = panel_rect(f, t.panel);
  // A target panel without a rectangle in this frame gets no marker; returning here also comes
  // before the clip is pushed.
  if (!span) return;
  const bool own = in_own_panel(s, t, dragged);
  gpu::DrawList& list = layers.layers[1];
  push_clip_rect(layers, 1, f.rect.x, f.rect.y, f.rect.width, f.rect.height);
  const float top = f.rect.y + span->top;
  const float height = span->bottom - span->top;
  using K = SectionDropTarget::Kind;
  switch (t.kind) {
    case K::TabStrip: {
      // In the section's own strip the carried tab itself snaps into place and shows the position,
      // so no line is drawn.
      if (own) break;
      const std::vector<PanelTab> tabs = scrolled_panel_tabs(f, t.panel);
      std::vector<const PanelTab*> others;
      // The target position counts the tabs without the dragged one, so that one must be left out
      // before indexing.
      for (const PanelTab& tab : tabs) {
        if (s.sections[tab.section].kind != dragged) others.push_back(&tab);
      }
      // With two other tabs, position 0 or 1 puts the line at the left edge of that tab, and
      // position 2 puts it just past the last. If there are no others, it stays at the start of
      // the tab area.
      float x = panel_tab_area(f, t.panel).x;
      if (t.position < others.size()) {
        x = others[t.position]->x - 1;
      } else if (!others.empty()) {
        x = others.back()->x + others.back()->width + 1;
      }
      const float header = panel_header_top(f, t.panel).value_or(top);
      list.rects.push_back(rect_instance(ctx.colours.accent, x, header, 2, kPanelTabHeight, 0));
      break;
    }
    case K::Merge:
      // Merging into the panel that already holds the section would change nothing, so no
      // highlight is shown.
      if (!own) list.rects.push_back(rect_instance(ctx.colours.drop, f.rect.x + 8, top, f.rect.width - 16, height, 6));
      break;
    // The upper or lower half shows where the new panel would go: for a panel 300 high, each
    // highlight is 150. Unlike a merge, this is also shown on the section's own panel, since it
    // can be split off.
    case K::NewAbove:
      list.rects.push_back(rect_instance(ctx.colours.drop, f.rect.x + 8, top, f.rect.width - 16, height / 2, 6));
      break;
    case K::NewBelow:
      list.rects.push_back(
          rect_instance(ctx.colours.drop, f.rect.x + 8, top + height / 2, f.rect.width - 16, height / 2, 6));
      break;
  }
  pop_clip(layers, 1);
}

void draw_panel_scrollbars(gpu::DrawList& list, const SidebarPaintContext& ctx, std::size_t p) {
  const Sidebar& s = *ctx.frame.sidebar;
  const SidebarColours& c = ctx.colours;
  const auto thumb_colour = [&](ScrollbarAxis axis) {
    // Dragging wins over hovering, so the thumb keeps its accent colour when the pointer leaves
    // it. Both tests need the panel and the axis to match, or the panel's other bar would light up
    // too.
    if (s.scrollbar_axis == axis && s.scrollbar_panel == p) return c.accent;
    const bool hovered = s.hover.kind == SidebarHit::Scrollbar && s.hover.first == p &&
                         s.hover.payload == static_cast<std::uint8_t>(axis);
    return hovered ? c.thumb_hover : c.thumb;
  };
  if (const auto v = vertical_scrollbar(ctx.frame, p)) {
    draw_scrollbar(list.rects, v->track, c.track, v->thumb, thumb_colour(ScrollbarAxis::Vertical), 1, 1);
  }
  if (const auto h = horizontal_scrollbar(ctx.frame, p)) {
    draw_scrollbar(list.rects, h->track, c.track, h->thumb, thumb_colour(ScrollbarAxis::Horizontal), 1, 1);
  }
}

void draw_row_menu(gpu::FrameLayers& layers, std::size_t layer, const SidebarPaintContext& ctx, const Rect& rect,
                   std::size_t p, std::span<const SidebarMenuItem> items) {
  const Sidebar& s = *ctx.frame.sidebar;
  const SidebarColours& c = ctx.colours;
  // The clip comes from panel_frame_rect because p may lie past the end of the panels for a
  // section hosted in a pane; do not index the panels with it here.
  const Rect frame = panel_frame_rect(ctx.frame, p);
  gpu::DrawList& list = layers.layers[layer];
  push_clip_rect(layers, layer, frame.x, frame.y, frame.width, frame.height);
  occlude_hover(rect.x, rect.y, rect.width, rect.height);
  list.rects.push_back(rect_instance(c.border, rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2, 8));
  list.rects.push_back(rect_instance(c.bg_float, rect.x, rect.y, rect.width, rect.height, 7));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SidebarMenuItem& item = items[i];
    // Items are 26 apart below a padding of 5, so item 2 starts at 57. The hover fill is 24 high
    // and set in by 1, which leaves a gap of 2 between neighbours. The rectangle's height has to
    // allow for this spacing.
    const float y = rect.y + 5 + 26 * static_cast<float>(i);
    const bool hovered = s.hover.kind == SidebarHit::PopupItem && s.hover.first == i;
    if (hovered && item.enabled) list.rects.push_back(rect_instance(c.hover, rect.x + 4, y + 1, rect.width - 8, 24, 6));
    // The label keeps 12 free on both sides and gives up 20 more for an accelerator letter: a menu
    // 180 wide leaves 156, or 136 with a letter. The letter is aligned to the right edge by its
    // measured width.
    float room = rect.width - 24;
    if (item.letter != nullptr) {
      const float w = text::text_width(*item.letter);
      draw_text_buffer(list, *item.letter, item.enabled ? c.text_2 : c.dim, ctx.glyph_size, rect.x + rect.width - 12 - w,
                       y + 17.68F);
      room -= 20;
    }
    gpu::Color colour = c.text;
    // Disabled is tested first, so a disabled danger item is dim, not red. An enabled danger item
    // is slightly faded until hovered.
    if (!item.enabled) {
      colour = c.dim;
    } else if (item.danger) {
      colour = hovered ? c.danger : gpu::scale_alpha(c.danger, 0.85F);
    }
    if (item.label != nullptr && ctx.ellipsis != nullptr) {
      draw_text_truncated(list, *item.label, *ctx.ellipsis, colour, ctx.glyph_size, rect.x + 12,
                          std::max(room, 0.0F), y + 17.68F);
    }
  }
  pop_clip(layers, layer);
}

namespace {

// The menu of `kind` when it is open, drawn in its panel on layer 1; the
// menu's own entries unless `items` are given.
void draw_open_row_menu(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, SidebarSectionKind kind,
                        const SidebarRowMenu& menu, std::span<const SidebarMenuItem> items) {
  const Sidebar& s = *ctx.frame.sidebar;
  const auto section = section_index_of(s, kind);
  const auto rect = row_menu_rect(ctx.frame, kind, menu);
  if (!section || !rect) return;
  std::vector<SidebarMenuItem> own;
  // The menu's own entries are gathered only when the caller gave none. The items hold pointers
  // into menu.entries, so `entry` must stay a reference; pointers into a copy would dangle once
  // the loop step ends.
  for (std::size_t i = 0; items.empty() && i < menu.entries.size(); ++i) {
    const SidebarMenuEntry& entry = menu.entries[i];
    own.push_back({.label = &entry.label,
                   .letter = entry.letter_label ? &*entry.letter_label : nullptr,
                   .danger = entry.key == "delete",
                   .enabled = kind != SidebarSectionKind::Layouts || !layout_menu_entry_locked(s, i)});
  }
  draw_row_menu(layers, 1, ctx, *rect, panel_of_section(s, *section), items.empty() ? own : items);
}

// Returns the first open menu in the order tags, layouts, bookmarks, so at most one is drawn. The
// pointer refers into the sidebar and is valid only while that menu stays open.
std::optional<std::pair<SidebarSectionKind, const SidebarRowMenu*>> open_row_menu(const Sidebar& s) {
  const std::pair<SidebarSectionKind, const std::optional<SidebarRowMenu>*> menus[] = {
      {SidebarSectionKind::Tags, &s.tag_menu},
      {SidebarSectionKind::Layouts, &s.layout_menu},
      {SidebarSectionKind::Bookmarks, &s.bookmark_menu}};
  for (const auto& [kind, menu] : menus) {
    if (menu->has_value()) return std::pair{kind, &**menu};
  }
  return std::nullopt;
}

}  // namespace

void draw_sidebar_overlays(gpu::FrameLayers& layers, const SidebarPaintContext& ctx,
                           std::span<const SidebarMenuItem> items) {
  const auto menu = open_row_menu(*ctx.frame.sidebar);
  // A menu of a section shown in a pane tab is drawn over that pane.
  if (!menu || find_hosted_panel(*ctx.frame.sidebar, menu->first)) return;
  draw_open_row_menu(layers, ctx, menu->first, *menu->second, items);
}

void draw_hosted_row_menu(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, SidebarSectionKind kind) {
  const auto menu = open_row_menu(*ctx.frame.sidebar);
  // This is the counterpart of the test in draw_sidebar_overlays: the section must be hosted here
  // and must not be there, so one open menu is never drawn by both. The kind is compared as well,
  // so a pane ignores the menu of another section.
  if (!menu || menu->first != kind || !find_hosted_panel(*ctx.frame.sidebar, kind)) return;
  draw_open_row_menu(layers, ctx, kind, *menu->second, {});
}

}  // namespace quorin::ui
