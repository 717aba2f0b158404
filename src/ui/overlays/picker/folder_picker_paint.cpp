/*
 * Draws the folder picker's dialog: frame, title, rail, the backing of the folder view, the
 * destination line and the two buttons. The layout is computed once per draw and handed down, and
 * the choice is taken from the view's pane at the same moment, so the destination and the confirm
 * button reflect the same state. The rail is drawn in up to two passes, because a folding block
 * needs a clip of its own. Nothing in the picker is changed here. The pane's contents are left to
 * the caller, who gets the rectangle for them back.
 */
#include "ui/overlays/picker/folder_picker_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/overlays/picker/folder_picker_choice.h"
#include "ui/overlays/dialogs/modal_paint.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/overlays/picker/folder_picker_motion.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr std::uint8_t kPickerChevronOpen = 6;
constexpr std::uint8_t kChevronClosed = 7;

// Bundles what each row needs for a single draw. It holds references and a view of the tab's
// location, so it must not outlive the call or a change to the pane.
struct RowPaint {
  const OverlayCanvas& c;
  const FolderPicker& picker;
  const gpu::WindowIcons& icons;
  std::optional<std::string_view> current_folder;
  float opacity;
};

gpu::Color tone(const OverlayCanvas& c, PaletteRole entry, float alpha) {
  return gpu::scale_alpha(c.palette[entry], alpha);
}

// Each push needs a matching gpu::pop_clip on the same layer, or later drawing there stays cut
// off.
void push_clip_of(const OverlayCanvas& c, const Rect& r) {
  gpu::push_clip_rect(c.layers, kOverlayLayer, r.x, r.y, r.width, r.height);
}

void wash(const OverlayCanvas& c, PaletteRole entry, const Rect& r, float alpha) {
  c.list().rects.push_back(gpu::rect_instance(tone(c, entry, alpha), r.x, r.y, r.width, r.height, 6));
}

// `right` is an x position, not a width; if it lies left of `x` the width becomes 0. A row that
// has no shaped label draws no text.
void draw_label(const RowPaint& p, const RailRow& row, float x, float right, float baseline, PaletteRole entry,
                float alpha) {
  if (!row.label || !p.picker.texts) return;
  draw_text_truncated(p.c.list(), *row.label, p.picker.texts->ellipsis, tone(p.c, entry, alpha), p.c.pixel_size, x,
                      std::max(right - x, 0.0F), baseline);
}

void draw_chevron(const RowPaint& p, bool closed, float x, const Rect& r, float alpha) {
  draw_vector_icon_centered(p.c.list(), closed ? kChevronClosed : kPickerChevronOpen, x, r.y, 14, r.height,
                            tone(p.c, PaletteRole::text_dim, alpha), std::max(1.0F, std::round(p.c.ui_font_size)));
}

// One rail row: a section header, a bookmark folder node or an entry.
void draw_picker_row(const RowPaint& p, std::size_t index, const Rect& r) {
  const RailRow& row = p.picker.rail[index];
  const float o = p.opacity;
  const bool hovered = p.picker.hover && p.picker.hover->kind == FolderPickerHitKind::RailRow &&
                       p.picker.hover->row == index;
  const float cy = r.y + r.height / 2;
  if (row.kind == RailRowKind::header) {
    if (hovered) wash(p.c, PaletteRole::accent_wash, r, o);
    draw_chevron(p, row.collapsed, r.x + 4, r, 0.9F * o);
    draw_label(p, row, r.x + 18, r.x + 18 + std::max(r.width - 24, 0.0F), r.y + 20.28F, PaletteRole::text_dim,
               0.9F * o);
    return;
  }
  if (row.kind == RailRowKind::bookmark_folder) {
    if (hovered) wash(p.c, PaletteRole::accent_wash, r, o);
    // Each level indents by 13 px: at depth 2 in a row starting at 100 the chevron is at 130 and
    // the label at 167.
    const float g = r.x + 4 + 13.0F * row.depth;
    // A folder without children leaves the chevron's place empty, so the glyphs and labels of one
    // depth stay in line.
    if (row.has_children) draw_chevron(p, row.collapsed, g, r, o);
    draw_folder_glyph(p.c.list().rects, tone(p.c, PaletteRole::text_dim, o), g + 22, cy);
    draw_label(p, row, g + 37, r.x + r.width - 6, r.y + 17.68F, PaletteRole::text_2, o);
    return;
  }
  // The paths must match exactly as strings. The current folder's tint wins over the hover wash.
  const bool selected = row.path && p.current_folder && *row.path == *p.current_folder;
  if (selected) {
    wash(p.c, PaletteRole::accent_tint, r, o);
  } else if (hovered) {
    wash(p.c, PaletteRole::accent_wash, r, o);
  }
  // The extra 14 stands in for the chevron's place: the label at l + 23 then starts 37 px past the
  // indent, just like a bookmark folder's label at the same depth.
  const float l = r.x + 4 + 13.0F * row.depth + 14;
  // A network row gets the glyph even when it also has an icon.
  if (row.network) {
    draw_network_glyph(p.c.list().rects, tone(p.c, PaletteRole::text_dim, o), l + 8, cy);
  } else if (row.icon) {
    // The y is rounded so the icon sits on a whole pixel although the eased scroll gives rows
    // fractional tops.
    draw_row_icon(p.c.list(), p.icons, *row.icon, l, std::round(cy - 8));
  }
  draw_label(p, row, l + 23, r.x + r.width - 6, r.y + 17.68F, PaletteRole::text_2, o);
}

void draw_picker_rail(const RowPaint& p, const FolderPickerLayout& l) {
  const Rect& list = l.list;
  const FolderPicker& picker = p.picker;
  const bool divider_hot = picker.hover && picker.hover->kind == FolderPickerHitKind::RailResize;
  const gpu::Color divider = divider_hot ? tone(p.c, PaletteRole::accent_tint, p.opacity)
                                         : tone(p.c, PaletteRole::border, 0.8F * p.opacity);
  // Drawn before the clip is pushed, on the last pixel of the rail's width.
  p.c.list().rects.push_back(gpu::rect_instance(divider, list.x + list.width - 1, list.y, 1, list.height, 0));

  push_clip_of(p.c, list);
  const std::size_t rows = picker.rail.size();
  // Rows sit where the eased scroll and a folding block put them; the
  // block's rows are drawn last, uncovered or covered as it moves.
  const AnimatedRun block = folder_picker_expanding_block(picker);
  // When nothing moves, the first pass draws all the visible rows, block included, and the second
  // is skipped.
  const bool block_moves = block.count > 0 && block.progress < 1.0F;
  const float offset = rail_scroll_offset(picker, block);
  const auto top_of = [&](std::size_t i) { return list.y + animated_row_y(block, i, kPickerRailRowHeight) - offset; };
  const auto in_block = [&](std::size_t i) { return i >= block.start && i < block.start + block.count; };
  const auto draw_from = [&](bool block_rows) {
    for (std::size_t i = 0; i < rows; ++i) {
      const float top = top_of(i);
      // Stopping here relies on row tops never decreasing with the index; rows wholly above the
      // rail are merely skipped.
      if (top >= list.y + list.height) break;
      if (top + kPickerRailRowHeight <= list.y || (block_moves && in_block(i) != block_rows)) continue;
      // The 8 px left free on the right are the scrollbar's lane.
      draw_picker_row(p, i, Rect{list.x, top, list.width - 8, kPickerRailRowHeight});
    }
  };
  draw_from(false);
  if (block_moves) {
    const float block_top = std::max(list.y, top_of(block.start));
    // The block's visible height grows with the progress: 4 rows at 0.5 show 52 px. Both ends are
    // also held within the rail.
    const float block_end = std::min(list.y + list.height,
                                     top_of(block.start) + block.progress * static_cast<float>(block.count) *
                                                               kPickerRailRowHeight);
    // A block that is scrolled out of sight or has not begun to open has no height, so it needs
    // neither clip nor pass.
    if (block_end > block_top) {
      push_clip_of(p.c, Rect{list.x, block_top, list.width, block_end - block_top});
      draw_from(true);
      gpu::pop_clip(p.c.layers, kOverlayLayer);
    }
  }
  if (l.visible_rows < rows) {
    const float track = kPickerRailRowHeight * static_cast<float>(l.visible_rows);
    // With 14 of 30 rows visible the track is 364 px and the thumb about 170. The thumb is never
    // under 16 px unless the track itself is shorter.
    const float thumb =
        std::min(std::max(static_cast<float>(l.visible_rows) / static_cast<float>(rows) * track, 16.0F), track);
    const float span = static_cast<float>(std::max<std::size_t>(rows - l.visible_rows, 1));
    // Uses the eased position, so the thumb moves along with the rows; the clamp keeps it on its
    // track. At row 8 of a span of 16 it stands halfway.
    const float first = std::clamp(picker.rail_scroll_shown, 0.0F, span);
    p.c.list().rects.push_back(gpu::rect_instance(tone(p.c, PaletteRole::scrollbar_thumb, p.opacity),
                                                  list.x + list.width - 8, list.y + (track - thumb) * first / span, 4,
                                                  thumb, 2));
  }
  // Ends the clip to the rail pushed above, which also covered the scrollbar.
  gpu::pop_clip(p.c.layers, kOverlayLayer);
}

void draw_destination(const OverlayCanvas& c, const FolderPicker& picker, const FolderPickerLayout& l,
                      const std::optional<std::string>& choice, float a2) {
  // `choice` only decides whether the line appears; the words come from the label shaped earlier,
  // so that label has to be kept in step with the choice elsewhere.
  if (!choice || !picker.texts || !picker.destination_label) return;
  const float baseline = l.content.y + l.content.height - 20 + 14;
  const FolderPickerTexts& t = *picker.texts;
  const float prefix = text::text_width(t.prefix);
  draw_text_buffer(c.list(), t.prefix, tone(c, PaletteRole::text_dim, a2), c.pixel_size, l.content.x, baseline);
  const float x = l.content.x + prefix + 2;
  // The path gets the width left after the prefix, down to 0 in a narrow dialog.
  draw_modal_line(c, *picker.destination_label, t.ellipsis, x, std::max(l.content.x + l.content.width - x, 0.0F),
                  baseline, tone(c, PaletteRole::text, a2));
}

}  // namespace

std::optional<Rect> draw_folder_picker_dialog(const FolderPicker& picker, const Pane* view_pane,
                                              const gpu::WindowIcons& icons, const OverlayCanvas& c) {
  // Without texts there is nothing to draw, even for an open picker.
  if (!overlay_piece_shown(picker.progress, picker.open) || !picker.texts) return std::nullopt;
  const OverlayFade fade = overlay_fade(picker.progress);
  const float a2 = fade.content;
  const FolderPickerLayout l = folder_picker_layout(picker, c.width, c.height);
  // Only the frame is zoomed with the progress; the contents are placed by the final layout and
  // fade in with their own opacity. The frame has to be closed again below.
  open_modal_frame(c, l.modal, zoom_rect_centered(l.modal, picker.progress), fade.frame);
  const FolderPickerTexts& t = *picker.texts;
  draw_modal_title(c, l.modal, t.title, t.ellipsis, a2);

  // Without a pane or tabs both stay empty: no rail row is tinted, no destination is shown and
  // there is nothing to confirm.
  std::optional<std::string> choice;
  std::optional<std::string_view> current;
  if (view_pane != nullptr && !view_pane->tabs.empty()) {
    choice = folder_picker_choice(*view_pane, picker.purpose);
    current = active_tab(*view_pane).location;
  }
  draw_picker_rail(RowPaint{.c = c, .picker = picker, .icons = icons, .current_folder = current, .opacity = a2}, l);
  c.list().rects.push_back(gpu::rect_instance(tone(c, PaletteRole::bg_chrome, a2), l.view.x, l.view.y,
                                              l.view.width, l.view.height, 4));
  draw_destination(c, picker, l, choice, a2);
  const auto hovered = [&](FolderPickerHitKind kind) { return picker.hover && picker.hover->kind == kind; };
  draw_dialog_button(c.list(), c.palette, l.cancel, t.cancel, false, hovered(FolderPickerHitKind::Cancel), a2, true,
                     c.pixel_size);
  // Cancel passes true where this button passes whether a choice exists. For a plug-in package
  // with the cursor on a folder, that is false.
  draw_dialog_button(c.list(), c.palette, l.confirm, t.confirm, true, hovered(FolderPickerHitKind::Confirm), a2,
                     choice.has_value(), c.pixel_size);
  close_modal_frame(c);
  // A picker that is closing is still drawn while it fades, but hands back no view rectangle. The
  // check comes after the frame is closed, so both ways out leave it balanced.
  if (!picker.open) return std::nullopt;
  return l.view;
}

}  // namespace quorin::ui
