/*
 * Paints an open or fading context menu from the panels the layout computes, all into one overlay
 * layer. Each panel draws its background, then its search row, title and rows inside a clip, with
 * a running top edge that moves down past each section. Rows draw their marks first, because the
 * marks decide where the label starts, and then lay out the right-hand texts, which decide where
 * it must end. Two opacities run through it all: one for the panel's background, one for its
 * contents.
 */
#include "ui/menus/context_menu_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "store/settings/tag_color.h"
#include "ui/menus/context_menu_layout.h"
#include "ui/fields/text_field_paint.h"
#include "ui/frame/text_painting.h"
#include "ui/frame/vector_icons.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

constexpr std::size_t kOverlayLayer = 2;
constexpr float kAccelSlot = 14.0F;

// A one-line label vertically centred in a row starting at `top`.
float baseline_in(const text::TextLayout& layout, float top, float h) {
  // A layout without runs has no baseline to read, so the font size stands in. With top 100, h 28,
  // line height 20 and a first baseline of 15, the result is 100 + 4 + 15 = 119.
  const float first = layout.runs.empty() ? layout.font_size : layout.runs.front().baseline;
  return top + (h - layout.line_height) / 2.0F + first;
}

struct PanelColors {
  gpu::Color text, disabled, secondary, emphasised, highlight;
};

// Truncation needs the prepared ellipsis layout; until there is one the label is drawn in full and
// max_width has no effect. A negative max_width, left when a wide detail takes the whole row,
// counts as 0.
void draw_label(gpu::DrawList& list, const text::TextLayout& layout, const ContextMenu& menu, gpu::Color color,
                const MenuPaintContext& ctx, float x, float max_width, float top, float h) {
  const float baseline = baseline_in(layout, top, h);
  if (menu.texts.ellipsis) {
    draw_text_truncated(list, layout, *menu.texts.ellipsis, color, ctx.glyph_size, x, std::max(0.0F, max_width),
                        baseline);
  } else {
    draw_text_buffer(list, layout, color, ctx.glyph_size, x, baseline);
  }
}

void draw_row(gpu::DrawList& list, const ContextMenu& menu, const MenuPanel& panel, std::size_t index, float top,
              const PanelColors& c, float alpha, const MenuPaintContext& ctx) {
  const MenuItem& item = panel.items[index];
  const float h = menu_row_height(item);
  // Separators return here, before the label is dereferenced further down.
  if (item.is_separator()) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(ctx.palette[PaletteEntry::border], alpha),
                                            panel.x + 10, top + std::floor(h / 2), panel.width - 20, 1, 0));
    return;
  }
  std::vector<std::size_t> path = panel.parent_path;
  path.push_back(index);
  // True when this row's path is a prefix of the open path: with {2, 1} open, rows {2} and {2, 1}
  // match and {1} does not. The size test comes first so that std::equal cannot read past the end
  // of open_path.
  const bool on_open_path =
      path.size() <= menu.open_path.size() && std::equal(path.begin(), path.end(), menu.open_path.begin());
  if (on_open_path || (menu.highlight && *menu.highlight == path)) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(c.highlight, alpha), panel.x + 3, top + 1,
                                            panel.width - 6, h - 2, 6));
  }
  // Bold wins over the enabled state, so a disabled bold item still gets the emphasised colour.
  const gpu::Color label_color = item.bold ? c.emphasised : item.enabled ? c.text : c.disabled;
  const float label_x =
      draw_menu_row_marks(list, item, panel.x, top, h, panel.is_root, gpu::scale_alpha(label_color, alpha), alpha, ctx);
  // Right to left: the accelerator slot ends 26 px before the right edge,
  // the detail sits before it.
  const float slot_right = panel.x + panel.width - kMenuSideColumn;
  // For a panel at x 0 and 240 wide, the slot spans 200 to 214 and label_right drops to 190; a
  // detail 30 px wide then starts at 160 and the label must end by 150.
  float label_right = slot_right;
  if (item.accel_label) {
    // Accelerators fade to 0.3 while the search has text or search mode is on.
    const float shown = menu.search.text.empty() && !menu.search_mode ? 1.0F : 0.3F;
    draw_text_centered(list, *item.accel_label, gpu::scale_alpha(c.secondary, alpha * shown), ctx.glyph_size,
                       slot_right - kAccelSlot, kAccelSlot, baseline_in(*item.accel_label, top, h));
    // The 14 px slot plus a 10 px gap, the same gap the detail leaves below.
    label_right -= 24.0F;
  }
  if (item.detail) {
    const float w = text::text_width(*item.detail);
    draw_text_buffer(list, *item.detail, gpu::scale_alpha(c.secondary, alpha * 0.85F), ctx.glyph_size,
                     label_right - w, baseline_in(*item.detail, top, h));
    label_right -= w + 10.0F;
  }
  draw_label(list, *item.label, menu, gpu::scale_alpha(label_color, alpha), ctx, label_x, label_right - label_x, top,
             h);
  if (item_opens_submenu(item)) {
    draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::ChevronRight), gpu::scale_alpha(c.text, alpha),
                     panel.x + panel.width - 13, top + h / 2, std::max(std::round(ctx.ui_font_size), 1.0F));
  }
}

void draw_panel(gpu::FrameLayers& frame, const ContextMenu& menu, const MenuPanel& panel, float panel_alpha,
                float alpha, const MenuPaintContext& ctx) {
  const store::ThemePalette& p = ctx.palette;
  gpu::DrawList& list = frame.layers[kOverlayLayer];
  // The border is a full rectangle in the border colour, covered by one inset by 1 px with a
  // radius smaller by 1, which leaves a 1 px rim.
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteEntry::border], panel_alpha), panel.x, panel.y,
                                          panel.width, panel.height, 8));
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteEntry::bg_float], panel_alpha), panel.x + 1,
                                          panel.y + 1, panel.width - 2, panel.height - 2, 7));
  // Must be balanced by the pop_clip at the end, so nothing in between may return early.
  push_clip_rect(frame, kOverlayLayer, panel.x, panel.y, panel.width, panel.height);
  const PanelColors c{.text = p[PaletteEntry::text],
                      .disabled = p[PaletteEntry::text_dim],
                      .secondary = p[PaletteEntry::text_2],
                      .emphasised = p[PaletteEntry::accent],
                      .highlight = p[PaletteEntry::accent_tint]};
  const gpu::Color line = gpu::scale_alpha(p[PaletteEntry::border], alpha);
  float top = panel.y;
  if (panel.search_height > 0) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteEntry::hover_tint], alpha), panel.x + 4,
                                            top + 4, panel.width - 8, panel.search_height - 4, 6));
    const auto& hint = menu.texts.search_hint ? menu.texts.search_hint : menu.texts.search_placeholder;
    draw_text_field(list, menu.search,
                    TextFieldPaint{.text_color = p[PaletteEntry::on_accent_text],
                                   .placeholder_color = p[PaletteEntry::text_2],
                                   .selection_color = p[PaletteEntry::accent_wash],
                                   .x = panel.x + 10,
                                   .centre_y = top + panel.search_height / 2,
                                   .width = std::max(panel.width - 20, 0.0F),
                                   .opacity = alpha,
                                   .placeholder = hint ? &*hint : nullptr,
                                   .ellipsis = menu.texts.ellipsis ? &*menu.texts.ellipsis : nullptr,
                                   .glyph_size = ctx.glyph_size,
                                   .focused = true});
    // Moves past the search row first, so the dividing line at top - 1 covers the row's last
    // pixel; the title below does the same.
    top += panel.search_height;
    list.rects.push_back(gpu::rect_instance(line, panel.x, top - 1, panel.width, 1, 0));
  }
  if (panel.title_height > 0 && menu.title) {
    draw_label(list, *menu.title, menu, gpu::scale_alpha(c.secondary, alpha), ctx, panel.x + kMenuSideColumn,
               panel.width - 2 * kMenuSideColumn, top, panel.title_height);
    top += panel.title_height;
    list.rects.push_back(gpu::rect_instance(line, panel.x, top - 1, panel.width, 1, 0));
  }
  if (panel.rows.empty()) {
    // Loading takes precedence; otherwise an empty root means that nothing matched, and an empty
    // submenu that it has no items.
    const auto& note = panel.loading ? menu.texts.loading : panel.is_root ? menu.texts.no_match : menu.texts.empty;
    if (note) {
      draw_label(list, *note, menu, gpu::scale_alpha(c.disabled, alpha), ctx, panel.x + kMenuSideColumn,
                 panel.width - 2 * kMenuSideColumn, top, kMenuEmptyBodyHeight);
    }
  } else {
    float row_top = panel.rows_top();
    // The rows hold indices into panel.items, not positions on screen. The item index is passed on
    // because the open and highlight paths are built from it.
    for (std::size_t i : panel.rows) {
      draw_row(list, menu, panel, i, row_top, c, alpha, ctx);
      row_top += menu_row_height(panel.items[i]);
    }
  }
  pop_clip(frame, kOverlayLayer);
}

}  // namespace

float draw_menu_row_marks(gpu::DrawList& list, const MenuItem& item, float x, float y, float h, bool /*is_root*/,
                          gpu::Color label_color, float alpha, const MenuPaintContext& ctx) {
  const float mid = y + h / 2;
  if (item.checked) {
    const float s = std::max(std::round(ctx.ui_font_size), 1.0F);
    // Centres the mark from its scaled size: at 16 px the width is 1.6 + 9 = 10.6, so the centre
    // lies at x + 8 + 5.3. The stroke part never falls below 1.2 px.
    const float cx = x + 8 + (std::max(1.6F * s / 16, 1.2F) + 9 * s / 16) / 2;
    draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Check), label_color, cx, mid, s);
  }
  // From here lx collects the width of each mark present. A row with a depth 0 tag and an icon
  // starts its label 16 + 25 = 41 px after the side column.
  float lx = x + kMenuSideColumn;
  if (item.tag) {
    lx += item.tag->depth * kMenuTagIndent;
    const float top = mid - 4.5F;
    // Colour 255 means no palette colour: a 6 px disc in the panel's background colour over the 9
    // px dim one leaves a ring 1.5 px thick.
    if (item.tag->color != 255) {
      const gpu::Color fill = store::tag_palette_color(item.tag->color, ctx.palette.is_light);
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(fill, alpha), lx, top, 9, 9, 4.5F));
    } else {
      list.rects.push_back(gpu::rect_instance(
          gpu::scale_alpha(ctx.palette[store::PaletteEntry::text_dim], alpha), lx, top, 9, 9, 4.5F));
      list.rects.push_back(gpu::rect_instance(
          gpu::scale_alpha(ctx.palette[store::PaletteEntry::bg_float], alpha), lx + 1.5F, top + 1.5F, 6, 6, 3));
    }
    lx += 16;
  }
  if (item.icon) {
    // The position is rounded to whole pixels, while lx itself keeps its fraction for the label.
    if (ctx.draw_icon) ctx.draw_icon(list, *item.icon, std::round(lx), std::round(mid - 8), alpha);
    lx += 25;
  }
  return lx;
}

void draw_context_menu(gpu::FrameLayers& frame, const ContextMenu& menu, const MenuPaintContext& ctx) {
  // A closed menu is still painted until its fade has practically ended.
  if (!menu.open && menu.open_anim <= 0.001F) return;
  const float panel_alpha = std::clamp(menu.open_anim, 0.0F, 1.0F);
  // The contents start to appear only once the animation passes 0.35: at 0.675 the background has
  // opacity 0.675 and the contents 0.5. On closing, the contents are gone first.
  const float alpha = std::clamp((menu.open_anim - 0.35F) / 0.65F, 0.0F, 1.0F);
  for (const MenuPanel& panel : layout_menu_panels(menu, ctx.window_width, ctx.window_height)) {
    draw_panel(frame, menu, panel, panel_alpha, alpha, ctx);
  }
}

}  // namespace quorin::ui
