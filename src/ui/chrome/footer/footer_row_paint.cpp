/*
 * Paints the control row at the foot of a pane, and the batch-rename bar when one is open there,
 * by adding rectangles, lines, icons and text to the draw list of layer 0. draw_pane_footer is the
 * entry: it sets a clip to the pane, runs the row painter and then the rename painter, and removes
 * the clip. Both painters take pane-local positions from a layout and shift them by the pane's
 * origin. State comes from the context and is only read, so hover, focus and mode just select
 * palette colours. Shapes overlap within the rectangle list, so the order in which they are pushed
 * matters throughout.
 */
#include "ui/chrome/footer/footer_row_paint.h"

#include <algorithm>
#include <cmath>

#include "fs/tabs/navigation.h"
#include "gpu/shapes.h"
#include "text/text_layout.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/chrome/footer/rename_bar_layout.h"
#include "ui/kit/paint/label_centered.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/views/shared_labels/shared_labels.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;
// These numbers are handed to draw_vector_icon as they are, so they have to agree with the icon
// numbering used there.
constexpr std::uint8_t kIconMagnifier = 9;
constexpr std::uint8_t kIconExpandOff = 10;
constexpr std::uint8_t kIconExpandOn = 11;

// With no hover recorded this is false for every element, so a true result also means that
// ctx.hover may be dereferenced.
bool hovered(const FooterRowContext& ctx, ToolbarElement e) { return ctx.hover && ctx.hover->element == e; }

// Turns a pane-local layout box into draw coordinates; the size is kept.
Rect offset(const Rect& r, float dx, float dy) { return Rect{r.x + dx, r.y + dy, r.width, r.height}; }

// Shared by the filter box and both rename fields so that they get the same colours. The result
// keeps pointers to the placeholder and to the ellipsis inside labels, so both must outlive it;
// the callers here use it within a single draw call. A null placeholder means none is supplied.
TextFieldPaint field_paint(const store::ThemePalette& palette, const SharedLabels& labels, float x, float centre,
                           float width, const text::TextLayout* placeholder, bool focused, std::uint16_t size) {
  return TextFieldPaint{.text_color = palette[PaletteRole::text],
                        .placeholder_color = palette[PaletteRole::text_dim],
                        .selection_color = palette[PaletteRole::accent_tint],
                        .x = x,
                        .centre_y = centre,
                        .width = width,
                        .opacity = 1,
                        .placeholder = placeholder,
                        .ellipsis = &labels.ellipsis,
                        .glyph_size = size,
                        .focused = focused};
}

// Pictures the order with bars around (cx, cy): three equal bars for Mixed, otherwise a 12-wide
// bar for folders and a 7-wide one for files, stacked in list order. The Mixed bars start at cy -
// 4.5, cy - 1 and cy + 2.5 and are 2 high, so they span 4.5 either side of the centre.
void draw_placement_glyph(std::vector<gpu::RectInstance>& rects, gpu::Color c, fs::FolderPlacement placement,
                          float cx, float cy) {
  switch (placement) {
    case fs::FolderPlacement::Mixed:
      for (int k = 0; k < 3; ++k) rects.push_back(gpu::rect_instance(c, cx - 6, cy - 4.5F + 3.5F * k, 12, 2, 0.8F));
      return;
    case fs::FolderPlacement::FoldersFirst:
      rects.push_back(gpu::rect_instance(c, cx - 6, cy - 5.25F, 12, 4.5F, 1.2F));
      rects.push_back(gpu::rect_instance(c, cx - 3.5F, cy + 0.75F, 7, 4.5F, 1.2F));
      return;
    case fs::FolderPlacement::FilesFirst:
      rects.push_back(gpu::rect_instance(c, cx - 3.5F, cy - 5.25F, 7, 4.5F, 1.2F));
      rects.push_back(gpu::rect_instance(c, cx - 6, cy + 0.75F, 12, 4.5F, 1.2F));
      return;
  }
}

void draw_footer_row(gpu::DrawList& list, const FooterRowContext& ctx) {
  const Rect& pane = ctx.rect.rect;
  const ToolbarLayout& l = ctx.layout;
  const store::ThemePalette& pal = ctx.palette;
  const Tab& tab = active_tab(ctx.pane);
  auto& rects = list.rects;
  const float x = pane.x, y = pane.y;

  // The band, its top corners square so it joins the body above.
  const float t = std::max(0.0F, pane.height - l.top);
  // The first rectangle rounds all four corners by 6; the second, square and at most 6 high, fills
  // in the top two. A band lower than 6 is covered whole, and with no height left neither is
  // drawn.
  if (t > 0) {
    rects.push_back(gpu::rect_instance(pal[PaletteRole::bg_content], x, y + l.top, pane.width, t, 6));
    rects.push_back(gpu::rect_instance(pal[PaletteRole::bg_content], x, y + l.top, pane.width, std::min(t, 6.0F), 0));
  }

  const Rect box = offset(l.filter_box, x, y);
  const float box_centre = box.y + box.height / 2;
  draw_input_box_opaque(rects, pal, ctx.pane.filter_focus, hovered(ctx, ToolbarElement::FilterBox), false, box, 5);
  // With no usable text width the box shrinks to a centred magnifier and the text field is
  // skipped; otherwise the icon's centre sits 13 from the left edge.
  const bool compact = l.filter_text_width <= 2.0F;
  // Rounded to whole units and kept at 1 or more: a font size of 13.6 gives 14, and 0.3 gives 1
  // instead of 0.
  const float icon_size = std::max(1.0F, std::round(ctx.font_size));
  const float icon_x = compact ? box.x + box.width / 2 : box.x + 4 + 9;
  draw_vector_icon(list, kIconMagnifier, pal[PaletteRole::text_2], icon_x, box_centre, icon_size);
  if (l.filter_mode_buttons) {
    // Stays empty unless the pointer is on a mode button, in which case sub carries the index of
    // that button, compared with 0 and 1 in match_toggle_look.
    std::optional<std::uint8_t> toggle;
    if (hovered(ctx, ToolbarElement::FilterMode)) toggle = ctx.hover->sub;
    // first(2) requires toggle_boxes to hold at least two labels.
    draw_match_mode_toggles(list, pal, std::span(ctx.labels.toggle_boxes).first(2), ctx.match_mode, toggle, box);
  }
  if (!compact) {
    draw_text_field(list, tab.filter_field,
                    field_paint(pal, ctx.labels, x + l.filter_text_x, box_centre, l.filter_text_width, nullptr,
                                ctx.pane.filter_focus, ctx.glyph_size));
  }

  // Expand-subfolders toggle: inert (and drawn dim) away from real folders.
  const Rect ex = offset(l.expand_all, x, y);
  const bool real = fs::is_browsable_folder(tab.location);
  // A tab can keep expanded_view set while its location is not a browsable folder, so the flag
  // counts only together with real.
  const bool expand_on = real && tab.expanded_view;
  PaletteRole face = PaletteRole::bg_chrome;
  // Hover takes precedence over the switched-on face, and neither applies when the location is not
  // a real folder.
  if (real) {
    if (hovered(ctx, ToolbarElement::ExpandAll)) face = PaletteRole::accent_wash;
    else if (expand_on) face = PaletteRole::accent;
  }
  rects.push_back(gpu::rect_instance(pal[face], ex.x, ex.y, ex.width, ex.height, 5));
  const PaletteRole glyph = !real ? PaletteRole::text_dim : expand_on ? PaletteRole::text : PaletteRole::text_2;
  draw_vector_icon(list, expand_on ? kIconExpandOn : kIconExpandOff, pal[glyph], ex.x + ex.width / 2,
                   ex.y + ex.height / 2, icon_size);

  const float by = y + l.button_y;
  // The count is passed only in the wide layout and once its text has been laid out; a null label
  // leaves the chip with its icon alone.
  draw_visibility_toggle(list, pal, tab.show_folders, hovered(ctx, ToolbarElement::FolderChip), 0,
                         l.wide && tab.folder_count_label.layout ? &*tab.folder_count_label.layout : nullptr,
                         Rect{x + l.folder_chip_x, by, l.folder_chip_width, 22}, ctx.glyph_size);
  draw_visibility_toggle(list, pal, tab.show_files, hovered(ctx, ToolbarElement::FileChip), 1,
                         l.wide && tab.file_count_label.layout ? &*tab.file_count_label.layout : nullptr,
                         Rect{x + l.file_chip_x, by, l.file_chip_width, 22}, ctx.glyph_size);

  // Needs both room in the layout and a laid-out count, since the label is dereferenced below
  // without another check.
  if (l.hidden_chip_width > 0 && tab.hidden_count_label && tab.hidden_count_label->layout) {
    const bool hot = hovered(ctx, ToolbarElement::HiddenChip);
    rects.push_back(gpu::rect_instance(pal[hot ? PaletteRole::accent_wash : PaletteRole::hover_tint],
                                       x + l.hidden_chip_x, by, l.hidden_chip_width, 22, 6));
    draw_text_centered(list, *tab.hidden_count_label->layout, pal[hot ? PaletteRole::text : PaletteRole::text_dim],
                       ctx.glyph_size, x + l.hidden_chip_x, l.hidden_chip_width, by + 0.7F * 22);
  }

  // The width only decides whether the button appears; its face is a fixed 22 by 22 with the glyph
  // at the middle, 11 in from each side.
  if (l.placement_width > 0) {
    const bool placement_hot = hovered(ctx, ToolbarElement::Placement);
    rects.push_back(gpu::rect_instance(pal[placement_hot ? PaletteRole::accent_wash : PaletteRole::bg_chrome],
                                       x + l.placement_x, by, 22, 22, 5));
    draw_placement_glyph(rects, pal[PaletteRole::text_2], tab.placement, x + l.placement_x + 11, by + 11);
  }
}

void draw_rename_field(gpu::DrawList& list, const FooterRowContext& ctx, const text::TextField& field,
                       const text::TextLayout& placeholder, const Rect& box, float text_x, float width, float centre,
                       bool focused, bool hot, bool error) {
  draw_input_box_opaque(list.rects, ctx.palette, focused, hot, error, box, 5);
  draw_text_field(list, field, field_paint(ctx.palette, ctx.labels, text_x, centre, width, &placeholder, focused,
                                           ctx.glyph_size));
}

// A disabled button ignores both primary and hot. When enabled, primary wins over hot, so a
// primary button keeps its accent face under the pointer.
void draw_rename_button(gpu::DrawList& list, const FooterRowContext& ctx, const text::TextLayout& label,
                        const Rect& r, bool enabled, bool primary, bool hot) {
  const store::ThemePalette& pal = ctx.palette;
  PaletteRole face = PaletteRole::bg_chrome;
  if (enabled) face = primary ? PaletteRole::accent : hot ? PaletteRole::accent_wash : PaletteRole::bg_chrome;
  list.rects.push_back(gpu::rect_instance(pal[face], r.x, r.y, r.width, r.height, 5));
  draw_text_centered(list, label, pal[enabled ? PaletteRole::text : PaletteRole::text_dim], ctx.glyph_size, r.x,
                     r.width, r.y + 0.72F * 22);
}

void draw_rename_bar(gpu::DrawList& list, const FooterRowContext& ctx, const BatchRenameSession& s) {
  const Rect& pane = ctx.rect.rect;
  const store::ThemePalette& pal = ctx.palette;
  const float x = pane.x, y = pane.y;
  // The status text is measured first because its width is an input to the layout, so a changed
  // message can change the positions computed here.
  const RenameBarLayout l = rename_bar_layout(pane.width, pane.height, ctx.layout.row_height,
                                              ctx.pane.toolbar_reveal, text::text_width(s.status));
  const float top = y + l.top, centre = y + l.text_centre;
  list.rects.push_back(gpu::rect_instance(pal[PaletteRole::bg_content], x, top, pane.width, kRenameBarHeight, 0));
  // A one-unit line along the bar's top edge, inset by 4 at each end; it is pushed after the
  // background so that it lies over it.
  list.rects.push_back(gpu::rect_instance(pal[PaletteRole::border], x + 4, top, pane.width - 8, 1, 0));

  draw_rename_field(list, ctx, s.pattern, s.pattern_placeholder, offset(l.pattern_box, x, y), x + l.pattern_text_x,
                    l.text_width, centre, s.focused_field == 0, ctx.rename_hover == RenameBarElement::Pattern,
                    s.pattern_error);
  const gpu::Color arrow = pal[PaletteRole::text_2];
  const float e = x + l.arrow_centre_x;
  // The arrow is assembled from four thin bars placed relative to its centre (e, centre), so it
  // moves as one piece with the layout.
  for (const Rect& r : {Rect{e - 5, centre - 0.8F, 10, 1.6F}, Rect{e + 1, centre - 4, 1.6F, 5.6F},
                        Rect{e + 1, centre - 4, 5.6F, 1.6F}, Rect{e + 1, centre, 4, 1.6F}}) {
    list.rects.push_back(gpu::rect_instance(arrow, r.x, r.y, r.width, r.height, 0.5F));
  }
  // Only the pattern field can show the error outline; the replacement field always passes false.
  draw_rename_field(list, ctx, s.replacement, s.replacement_placeholder, offset(l.replacement_box, x, y),
                    x + l.replacement_text_x, l.text_width, centre, s.focused_field == 1,
                    ctx.rename_hover == RenameBarElement::Replacement, false);

  // A bad pattern and a blocked rename both turn the status text to the danger colour, though only
  // the former also marks a field.
  const bool problem = s.pattern_error || s.blocked;
  draw_text_buffer(list, s.status, pal[problem ? PaletteRole::danger : PaletteRole::text_dim], ctx.glyph_size,
                   x + l.status_x, centre + 5);
  draw_rename_button(list, ctx, s.button_labels[0], offset(l.first_button, x, y), true, false,
                     ctx.rename_hover == RenameBarElement::FirstButton);
  // The same flag enables the second button and makes it primary, so it is accented exactly when
  // applying is possible and dim otherwise. The first button is always enabled and never primary.
  const bool apply = rename_apply_enabled(s);
  draw_rename_button(list, ctx, s.button_labels[1], offset(l.second_button, x, y), apply, apply,
                     ctx.rename_hover == RenameBarElement::SecondButton);
}

}  // namespace

// Mode is one-based while index is zero-based: mode 1 selects toggle 0, mode 2 selects toggle 1,
// and mode 0 selects neither. Selection beats hover, and a toggle that is neither gets no face and
// a dim label. An empty hovered_index equals no index.
ToggleLook match_toggle_look(const store::ThemePalette& palette, std::uint8_t mode, std::uint8_t index,
                             std::optional<std::uint8_t> hovered_index) {
  ToggleLook look{.face = std::nullopt, .label = palette[PaletteRole::text]};
  if (mode == index + 1) look.face = palette[PaletteRole::accent_tint];
  else if (hovered_index == index) look.face = palette[PaletteRole::accent_wash];
  else look.label = palette[PaletteRole::text_dim];
  return look;
}

void draw_match_mode_toggles(gpu::DrawList& list, const store::ThemePalette& palette,
                             std::span<const InkCenteredLabel> labels, std::uint8_t mode,
                             std::optional<std::uint8_t> hovered_index, const Rect& box) {
  const float top = box.y + (box.height - 20) / 2;
  for (std::uint8_t i = 0; i < 2; ++i) {
    // Places the 20-wide toggles from the right edge with a gap of 2 between them and 4 after the
    // last. For a box at x 100 with width 200 they start at 254 and 276, and the second ends at
    // 296.
    const float left = box.x + box.width - 24 - (i == 0 ? 22 : 0);
    const ToggleLook look = match_toggle_look(palette, mode, i, hovered_index);
    if (look.face) list.rects.push_back(gpu::rect_instance(*look.face, left, top, 20, 20, 6));
    // A short label span leaves out the text only; the face above has already been drawn.
    if (i >= labels.size()) continue;
    draw_label_centered(list, labels[i], Rect{left, top, 20, 20}, look.label);
  }
}

// Fills the box first, then adds at most one state on top: an outline for error or focus, else a
// wash for hover. Error decides the outline colour even when the box is focused.
void draw_input_box_opaque(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette, bool focused,
                           bool hovered, bool error, const Rect& box, float radius) {
  rects.push_back(gpu::rect_instance(palette[PaletteRole::bg_chrome], box.x, box.y, box.width, box.height, radius));
  if (error || focused) {
    gpu::outline_into(palette[error ? PaletteRole::danger : PaletteRole::accent], rects, box.x, box.y, box.width,
                      box.height, 1, radius);
  } else if (hovered) {
    rects.push_back(
        gpu::rect_instance(palette[PaletteRole::accent_wash], box.x, box.y, box.width, box.height, radius));
  }
}

// Draws a chip whose icon is a folder for kind 0 and a page for any other value, with a slash
// across it when off. Hover replaces the face colour but not the glyph colour, so the on or off
// state still shows under the pointer.
void draw_visibility_toggle(gpu::DrawList& list, const store::ThemePalette& palette, bool on, bool hovered,
                            std::uint8_t kind, const text::TextLayout* label, const Rect& r,
                            std::uint16_t glyph_size) {
  // Written as a negation so that a NaN width is rejected along with zero and negative ones.
  if (!(r.width > 0)) return;
  const gpu::Color face =
      palette[hovered ? PaletteRole::accent_wash : on ? PaletteRole::accent : PaletteRole::bg_chrome];
  const gpu::Color glyph = palette[on ? PaletteRole::text : PaletteRole::text_2];
  auto& rects = list.rects;
  rects.push_back(gpu::rect_instance(face, r.x, r.y, r.width, r.height, 5));
  const float cx = r.x + 13, cy = r.y + r.height / 2;
  if (kind == 0) {
    rects.push_back(gpu::rect_instance(glyph, cx - 6.5F, cy - 6.5F, 5, 4, 1));
    rects.push_back(gpu::rect_instance(glyph, cx - 6.5F, cy - 4.5F, 13, 9, 1.5F));
  } else {
    rects.push_back(gpu::rect_instance(glyph, cx - 4.5F, cy - 6, 9, 12, 1.5F));
    // The page's three text lines use the chip's face colour, so they look cut out of the page and
    // follow hover changes.
    for (int k = 0; k < 3; ++k) rects.push_back(gpu::rect_instance(face, cx - 3, cy - 3.5F + 2.5F * k, 6, 1, 0));
  }
  if (!on) {
    // The wider line in the face colour must come first: at 4.4 against 2.4 it leaves a margin of
    // 1 on each side of the slash, which separates it from the icon of the same colour.
    rects.push_back(gpu::line_instance(face, cx - 8.5F, cy + 8.5F, cx + 8.5F, cy - 8.5F, 4.4F));
    rects.push_back(gpu::line_instance(glyph, cx - 8.5F, cy + 8.5F, cx + 8.5F, cy - 8.5F, 2.4F));
  }
  if (label != nullptr) draw_text_buffer(list, *label, glyph, glyph_size, r.x + 24, r.y + 0.72F * r.height);
}

void draw_pane_footer(gpu::FrameLayers& layers, const FooterRowContext& ctx) {
  const Rect& pane = ctx.rect.rect;
  push_clip_rect(layers, 0, pane.x, pane.y, pane.width, pane.height);
  gpu::DrawList& list = layers.layers[0];
  draw_footer_row(list, ctx);
  // A rename session belongs to one pane, so the id check keeps its bar out of the footers of the
  // others. The bar is drawn after the row and inside the same clip.
  if (ctx.rename != nullptr && ctx.rename->pane_id == ctx.pane.id) draw_rename_bar(list, ctx, *ctx.rename);
  pop_clip(layers, 0);
}

}  // namespace quorin::ui
