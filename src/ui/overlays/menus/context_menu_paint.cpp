/*
 * Draws the context menu for one frame, both while it is open and while it fades after closing.
 * `draw_context_menu` lays out the panels afresh, gathers the values they share in one `MenuPaint`
 * and passes it down through panels to rows; the copy of a dragged row is drawn last. The menu
 * itself is only read: results go to the draw list, the clip stack and the shared hover state
 * behind the tooltips. Fading rows and dragged rows use the same mark drawing, so their labels
 * start at the same place.
 */
#include "ui/overlays/menus/context_menu_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "store/settings/tag_color.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

// Palette index of tone 0; tone 2, for example, picks entry 22.
constexpr std::size_t kToneBase = 20;
// Width of the accelerator's slot. It is placed 40 inside the right edge, and 40 less 14 is 26,
// the margin that text without a letter ends at.
constexpr float kAccelSlot = 14.0F;
constexpr float kSpinnerHalfSweep = 2.0734513F;
// Holds the 26 high copy by its middle, 13 below its top.
constexpr float kDraggedRowGrab = 13.0F;

// Everything the panels of one menu share this frame.
struct MenuPaint {
  // The menu and canvas are held by reference, so a `MenuPaint` must not outlive the draw call
  // that builds it.
  const ContextMenu& menu;
  const OverlayCanvas& canvas;
  const MenuLeadStyle lead;
  OverlayFade fade;
  bool hint = false;
  float wait_threshold = 0;

  gpu::DrawList& list() const { return canvas.list(); }
  gpu::Color color(PaletteRole entry, float alpha) const { return gpu::scale_alpha(canvas.palette[entry], alpha); }
};

// A 26 high row has its baseline 18.2 below the top, the offset that the note and the dragged row
// write out. For a shrinking row it moves up with the height.
float row_baseline(float top, float h) { return top + 0.7F * h; }

// A menu text cut to `width` with the menu's ellipsis (whole without one).
void draw_cut(const MenuPaint& m, const text::TextLayout& layout, gpu::Color color, float x, float width,
              float baseline) {
  if (m.menu.texts.ellipsis) {
    draw_text_truncated(m.list(), layout, *m.menu.texts.ellipsis, color, m.canvas.pixel_size, x, width, baseline);
  } else {
    draw_text_buffer(m.list(), layout, color, m.canvas.pixel_size, x, baseline);
  }
}

gpu::Color tone_color(const MenuPaint& m, const MenuItem& item) {
  const std::size_t entry = kToneBase + menu_label_tone(item);
  // A tone past the end of the palette falls back to the secondary colour instead of reading out
  // of range.
  if (entry >= store::kPaletteSize) return m.canvas.palette[PaletteRole::text_2];
  return m.canvas.palette[entry];
}

// An item a system worker still owes keeps its colour for a moment, then
// dims; a settled one is drawn in the secondary colour.
gpu::Color label_color(const MenuPaint& m, const MenuItem& item) {
  const gpu::Color secondary = m.canvas.palette[PaletteRole::text_2];
  if (!item.system_link) return item.enabled ? tone_color(m, item) : secondary;
  // With a threshold of 0.25, an item whose link is 0 has its own tone at clock 0.2 and the
  // secondary colour from 0.25 on. `enabled` plays no part for linked items.
  if (*item.system_link != 0 || m.menu.wait_clock >= m.wait_threshold) return secondary;
  return tone_color(m, item);
}

bool row_highlighted(const ContextMenu& menu, const MenuPanel& panel, std::size_t index) {
  // A row's path is its panel's parent path plus its index: row 2 in the submenu of root item 4 is
  // {4, 2}. With that path open, root row 4 is marked too.
  std::vector<std::size_t> path = panel.parent_path;
  path.push_back(index);
  if (menu.highlight && *menu.highlight == path) return true;
  // A parent whose submenu is open stays marked, however deep the chain.
  return item_opens_submenu(panel.items[index]) && path.size() <= menu.open_path.size() &&
         std::equal(path.begin(), path.end(), menu.open_path.begin());
}

// A label wider than its room is drawn whole (the panel clip cuts it); its
// full text becomes the tooltip while the pointer rests on the room.
void record_cut_label(const MenuItem& item, float lx, float top, float room, float h) {
  LabelHoverState& hover = label_hover_state();
  if (!hover.tracking || !hover.pointer_inside || item.text.empty()) return;
  // A wide detail can leave less than no room; the width is then 0, not negative.
  const float width = std::max(room, 0.0F);
  if (hover.pointer_x < lx || hover.pointer_x > lx + width || hover.pointer_y < top || hover.pointer_y > top + h) {
    return;
  }
  // A later row that also contains the pointer replaces the record, so the label drawn last wins.
  hover.record = TruncatedLabelHover{item.text, label_hover_id(item.text), lx, top, width, h};
}

void draw_submenu_arrow(const MenuPaint& m, gpu::Color color, float right, float mid) {
  // Centred 13 inside the right edge, the same spot the waiting spinner uses.
  draw_vector_icon(m.list(), static_cast<std::uint8_t>(VectorIcon::ChevronRight), color, right - 13, mid,
                   std::max(1.0F, std::round(m.canvas.ui_font_size)));
}

void draw_item_row(const MenuPaint& m, const MenuPanel& panel, std::size_t index, float y) {
  const MenuItem& item = panel.items[index];
  const float x = panel.x, w = panel.width;
  // A row being hidden shrinks as `hide_progress` goes from 0 to 1; at 0.5 it is half as high.
  const float v = std::clamp(1.0F - item.hide_progress, 0.0F, 1.0F);
  const float h = kMenuItemRowHeight * v;
  // The content fades faster than the row closes. At half height the opacity is 0.15 / 0.65, about
  // 0.23 of the panel's, and from 0.35 of the height down it is 0.
  const float o = std::clamp((v - 0.35F) / 0.65F, 0.0F, 1.0F) * m.fade.content;
  // Written as a negated test so that a NaN opacity ends here too.
  if (!(o > 0)) return;  // nothing of it would show
  gpu::DrawList& list = m.list();
  const std::uint16_t px = m.canvas.pixel_size;

  if (row_highlighted(m.menu, panel, index)) {
    list.rects.push_back(gpu::rect_instance(m.color(PaletteRole::accent_wash, o), x + 3, y + 1, w - 6, h - 2, 6));
  }
  const gpu::Color c = label_color(m, item);
  // The marks come first because they decide where the label starts.
  const float lx = draw_menu_row_marks(list, item, x, y, h, panel.is_root, gpu::scale_alpha(c, o), o, m.lead);
  const float baseline = row_baseline(y, h);

  float right = x + w - 26;
  if (item.accel_label) {
    const float strength = m.hint ? 1.0F : 0.3F;
    draw_text_centered(list, *item.accel_label, m.color(PaletteRole::text_2, strength * o), px, x + w - 40,
                       kAccelSlot, baseline);
    // Moves the end of the text from 26 to 50 inside the right edge, 10 clear of the accelerator's
    // slot.
    right -= 24;
  }
  // In a panel 240 wide with the label starting 30 in, the text ends at 214 and the room is 184. A
  // detail 40 wide takes 50 with its gap and leaves 134.
  float room = right - lx;
  if (item.detail) {
    const float dw = text::text_width(*item.detail);
    draw_text_buffer(list, *item.detail, m.color(PaletteRole::text_2, 0.85F * o), px, right - dw, baseline);
    room -= dw + 10;
  }
  draw_text_buffer(list, *item.label, gpu::scale_alpha(c, o), px, lx, baseline);
  if (text::text_width(*item.label) > room) record_cut_label(item, lx, y, room, h);

  if (item_opens_submenu(item)) draw_submenu_arrow(m, gpu::scale_alpha(c, o), x + w, y + h / 2);
  // Any link but 1 spins once the threshold has passed, so a quick reply shows no spinner at all.
  // A link of 1 never does.
  const bool waiting = item.system_link && *item.system_link != 1 && m.menu.wait_clock >= m.wait_threshold;
  if (waiting) {
    list.rects.push_back(gpu::arc_instance(gpu::scale_alpha(c, 0.9F * o), x + w - 13, y + h / 2, 4.5F, 1.6F,
                                           m.menu.spinner_angle, kSpinnerHalfSweep));
  }
}

void draw_menu_row(const MenuPaint& m, const MenuPanel& panel, std::size_t index, float y) {
  if (panel.items[index].is_separator()) {
    // Rounded so that the 1 high line falls on a whole pixel: a top of 100 gives 104.5 and the
    // line sits at 105.
    m.list().rects.push_back(gpu::rect_instance(m.color(PaletteRole::border, m.fade.content), panel.x + 8,
                                                std::round(y + 4.5F), panel.width - 16, 1, 0));
    return;
  }
  draw_item_row(m, panel, index, y);
}

void draw_search_row(const MenuPaint& m, const MenuPanel& panel) {
  const float s = panel.search_height, a2 = m.fade.content;
  const float x = panel.x, y = panel.y, w = panel.width;
  m.list().rects.push_back(gpu::rect_instance(m.color(PaletteRole::accent_wash, 0.6F * a2), x + 4, y + 4, w - 8,
                                              s - 6, 6));
  const ContextMenuTexts& t = m.menu.texts;
  // Falls back to the plain placeholder while the hint text isn't there.
  const auto& placeholder = m.hint && t.search_hint ? t.search_hint : t.search_placeholder;
  // The search text with its selection, caret and composition, or the
  // placeholder while it is empty.
  if (placeholder && t.ellipsis) {
    // The field takes the placeholder and the ellipsis by address, hence the test for both before
    // this call.
    draw_text_field(m.list(), m.menu.search,
                    TextFieldPaint{.text_color = m.canvas.palette[PaletteRole::on_accent_text],
                                   .placeholder_color = m.canvas.palette[PaletteRole::text_2],
                                   .selection_color = m.canvas.palette[PaletteRole::accent_wash],
                                   .x = x + 10,
                                   .centre_y = y + s / 2,
                                   .width = std::max(w - 20, 0.0F),
                                   .opacity = a2,
                                   .placeholder = &*placeholder,
                                   .ellipsis = &*t.ellipsis,
                                   .glyph_size = m.canvas.pixel_size,
                                   .focused = true});
  }
  m.list().rects.push_back(gpu::rect_instance(m.color(PaletteRole::border, a2), x + 1, std::round(y + s), w - 2, 1, 0));
}

void draw_title_row(const MenuPaint& m, const MenuPanel& panel) {
  const float s = panel.search_height, r = panel.title_height, a2 = m.fade.content;
  // Reads the title unchecked; `draw_panel` calls this only when there is one. The inset of 26 on
  // both sides leaves 188 of a panel 240 wide.
  draw_cut(m, *m.menu.title, m.color(PaletteRole::text_2, a2), panel.x + 26, panel.width - 52,
           panel.y + s + 0.7F * r);
  m.list().rects.push_back(gpu::rect_instance(m.color(PaletteRole::border, a2), panel.x + 1,
                                              std::round(panel.y + s + r), panel.width - 2, 1, 0));
}

// The shown rows, from the list top down; while a root row is dragged the
// root's rows sit where their slide has got to, without the dragged one.
void draw_menu_rows(const MenuPaint& m, const MenuPanel& panel, float list_top) {
  const ContextMenu& menu = m.menu;
  if (panel.is_root && menu.row_motion) {
    for (const auto& [index, offset] : *menu.row_motion) {
      // These indexes come from the stored motion and not from this frame's layout, so each is
      // checked against the items before use.
      if (index >= panel.items.size() || (menu.drag.dragging && index == menu.drag.item)) continue;
      draw_menu_row(m, panel, index, list_top + offset);
    }
    return;
  }
  float y = list_top;
  for (std::size_t index : panel.rows) {
    draw_menu_row(m, panel, index, y);
    // Steps by the item's own height, since a row may be a separator or be shrinking away.
    y += menu_row_height(panel.items[index]);
  }
}

void draw_panel_scrollbar(const MenuPaint& m, const MenuPanel& panel, float list_top) {
  // Both values are divisors below, so zero has to leave here.
  if (panel.max_scroll == 0 || panel.list_len == 0) return;
  float f = 0;
  // The track is as high as the shown rows together, not as the panel.
  for (std::size_t index : panel.rows) f += menu_row_height(panel.items[index]);
  const auto n = static_cast<float>(panel.rows.size());
  // With 10 of 40 rows shown on a track of 260 the thumb is 65 high; with 10 of 400 it would be
  // 6.5 and is raised to 16. The outer minimum keeps it within a track shorter than that.
  const float q = std::min(f, std::max(16.0F, n / static_cast<float>(panel.list_len) * f));
  const float x = panel.x + panel.width - 9;
  // Spreads the scroll over the free part of the track: a track of 260 and a thumb of 65 leave
  // 195, so offset 15 of 30 puts the thumb 97.5 down, and the last offset ends flush with the
  // track.
  const float thumb_y =
      list_top + (f - q) * static_cast<float>(panel.scroll_offset) / static_cast<float>(panel.max_scroll);
  draw_list_scrollbar(m.list().rects, m.canvas.palette, ListScrollbar{Rect{x, list_top, 6, f}, Rect{x, thumb_y, 6, q}},
                      m.fade.content);
}

void draw_panel(const MenuPaint& m, const MenuPanel& panel) {
  const Rect rect{panel.x, panel.y, panel.width, panel.height};
  occlude_hover(rect.x, rect.y, rect.width, rect.height);
  // Clips to the panel's final rectangle, which is also what cuts labels that are too wide. The
  // pop at the end has to match it, so an early return in between would leave the clip in force.
  push_clip_rect(m.canvas.layers, kOverlayLayer, rect.x, rect.y, rect.width, rect.height);
  // Only the frame zooms, about the anchor point; the rows and texts stay at their final places
  // and just fade.
  const Rect zoomed = zoom_rect_anchored(rect, m.menu.open_anim, m.menu.anchor_x, m.menu.anchor_y);
  draw_modal_panel(m.list().rects, m.canvas.palette, zoomed, m.fade.frame);

  // A height of 0 means that the layout gave this panel no such row.
  if (panel.search_height > 0) draw_search_row(m, panel);
  if (panel.title_height > 0 && m.menu.title) draw_title_row(m, panel);

  const float list_top = panel.y + panel.search_height + panel.title_height + kMenuPanelPadding;
  const ContextMenuTexts& t = m.menu.texts;
  // Null means no note is due; an empty optional means that its text isn't shaped. Neither draws
  // anything. Loading is asked first, so an unfilled menu doesn't claim to have no match.
  const std::optional<text::TextLayout>* note = nullptr;
  if (panel.loading) {
    note = &t.loading;
  } else if (panel.rows.empty()) {
    note = panel.is_root ? &t.no_match : &t.empty;
  }
  if (note != nullptr && *note) {
    draw_text_buffer(m.list(), **note, m.color(PaletteRole::text_2, m.fade.content), m.canvas.pixel_size,
                     panel.x + 26, list_top + 18.2F);
  }
  draw_menu_rows(m, panel, list_top);
  draw_panel_scrollbar(m, panel, list_top);
  pop_clip(m.canvas.layers, kOverlayLayer);
}

// The copy of the dragged root row that follows the pointer, kept between
// the list's top and the last row slot.
void draw_dragged_row(const MenuPaint& m, const MenuPanel& root) {
  const ContextMenu& menu = m.menu;
  // The drag's index is checked against the items before it is used to read one.
  if (!menu.drag.dragging || menu.drag.item >= menu.items.size()) return;
  const MenuItem& item = menu.items[menu.drag.item];
  if (item.is_separator()) return;
  const float x = root.x, w = root.width, a1 = m.fade.frame;
  const float list_top = root.rows_top();
  // With the list top at 40, a root from 0 to 300 and rows 26 high, the copy stays between 40 and
  // 270: a pointer at 150 puts it at 137, one at 10 puts it at 40. The inner maximum keeps the
  // upper bound from falling below the lower one, which `std::clamp` requires.
  const float y = std::clamp(menu.drag.pointer_y - kDraggedRowGrab, list_top,
                             std::max(list_top, root.y + root.height - 4 - kMenuItemRowHeight));
  gpu::DrawList& list = m.list();
  push_clip_rect(m.canvas.layers, kOverlayLayer, root.x, root.y, root.width, root.height);
  // Three layers: this one is 1 larger on each side and shows as an outline, the next is the
  // ground, and the last is the highlight tint.
  list.rects.push_back(gpu::rect_instance(m.color(PaletteRole::border, a1), x + 2, y - 1, w - 4, 28, 7));
  list.rects.push_back(gpu::rect_instance(m.color(PaletteRole::bg_float, a1), x + 3, y, w - 6, 26, 6));
  list.rects.push_back(gpu::rect_instance(m.color(PaletteRole::accent_wash, a1), x + 3, y, w - 6, 26, 6));
  const gpu::Color text = m.color(PaletteRole::on_accent_text, a1);
  const float lx = draw_menu_row_marks(list, item, x, y, kMenuItemRowHeight, true, text, a1, m.lead);
  draw_text_buffer(list, *item.label, text, m.canvas.pixel_size, lx, y + 18.2F);
  if (item_opens_submenu(item)) draw_submenu_arrow(m, text, x + w, y + kMenuItemRowHeight / 2);
  pop_clip(m.canvas.layers, kOverlayLayer);
}

}  // namespace

// Returns where the label starts. The check mark sits in the side column and moves nothing, while
// a tag dot adds 16 and an icon 25, so an unindented row with both starts 41 past the column.
// `label_color` must come with its opacity applied, as `alpha` reaches only the dot and the icon.
float draw_menu_row_marks(gpu::DrawList& list, const MenuItem& item, float x, float y, float h, bool /*is_root*/,
                          gpu::Color label_color, float alpha, const MenuLeadStyle& style) {
  const float mid = y + h / 2;
  if (item.checked) {
    const float s = std::max(std::round(style.ui_font_size), 1.0F);
    // Centre of the mark, scaled with the font: at size 16 the width is 1.6 + 9, so the centre
    // lies 8 + 5.3 = 13.3 from the row's left edge. The stroke part never drops below 1.2.
    const float cx = x + 8 + (std::max(1.6F * s / 16, 1.2F) + 9 * s / 16) / 2;
    draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Check), label_color, cx, mid, s);
  }
  float lx = x + kMenuSideColumn;
  if (item.tag) {
    lx += item.tag->depth * kMenuTagIndent;
    const float top = mid - 4.5F;
    // 255 means no palette colour. Such a tag is drawn as a ring: a dim disc 9 wide under a
    // background disc 6 wide, leaving a rim of 1.5.
    if (item.tag->color != 255) {
      const gpu::Color fill = store::tag_palette_color(item.tag->color, style.palette.is_light);
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(fill, alpha), lx, top, 9, 9, 4.5F));
    } else {
      list.rects.push_back(gpu::rect_instance(
          gpu::scale_alpha(style.palette[store::PaletteEntry::text_dim], alpha), lx, top, 9, 9, 4.5F));
      list.rects.push_back(gpu::rect_instance(
          gpu::scale_alpha(style.palette[store::PaletteEntry::bg_float], alpha), lx + 1.5F, top + 1.5F, 6, 6, 3));
    }
    lx += 16;
  }
  if (item.icon) {
    // The label moves on even when there is no drawer, so labels line up the same with or without
    // one.
    if (style.draw_icon) style.draw_icon(list, *item.icon, std::round(lx), std::round(mid - 8), alpha);
    lx += 25;
  }
  return lx;
}

void draw_context_menu(const ContextMenu& menu, const OverlayCanvas& canvas, const MenuIconDrawer& draw_icon) {
  // The spring is asked as well as `open`, so a closed menu can go on being drawn until its fade
  // ends.
  if (!overlay_piece_shown(menu.open_anim, menu.open)) return;
  const MenuPaint m{.menu = menu,
                    .canvas = canvas,
                    .lead = MenuLeadStyle{canvas.palette, canvas.ui_font_size, draw_icon},
                    .fade = overlay_fade(menu.open_anim),
                    .hint = menu_shows_search_hint(menu),
                    .wait_threshold = menu_wait_threshold(menu)};
  const std::vector<MenuPanel> panels = layout_menu_panels(menu, static_cast<int>(canvas.width),
                                                           static_cast<int>(canvas.height));
  for (const MenuPanel& panel : panels) draw_panel(m, panel);
  // Drawn after every panel, outside the root's own clip, which `draw_panel` has popped by now;
  // the function therefore pushes the clip again.
  if (!panels.empty() && panels.front().is_root) draw_dragged_row(m, panels.front());
}

}  // namespace quorin::ui
