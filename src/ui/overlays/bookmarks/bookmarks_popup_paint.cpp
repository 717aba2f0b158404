/*
 * Paints the popup from its state without changing it: a zooming frame, the search field, then
 * either a message or the rows with their drag feedback, and last the scrollbar. One PopupPaint
 * carries the popup, its rectangle, its texts and the content opacity through the helpers.
 * Positions come from the shared geometry functions, so the drawing agrees with the hit test. The
 * order of calls is the stacking order within the draw list, and each clip or frame that is opened
 * must be closed again.
 */
#include "ui/overlays/bookmarks/bookmarks_popup_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/overlays/dialogs/dialog_field_box.h"
#include "ui/overlays/dialogs/modal_paint.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kRowH = kBookmarksPopupRowHeight;
constexpr std::uint8_t kPopupChevronOpen = 6;
constexpr std::uint8_t kChevronShut = 7;
constexpr std::uint8_t kCloseIcon = 1;

// Holds references only, so it must not outlive the draw call that builds it; p is the popup at
// full size, not the zoomed frame.
struct PopupPaint {
  const BookmarksPopup& popup;
  const gpu::WindowIcons& icons;
  const OverlayCanvas& c;
  const BookmarksPopupTexts& t;
  Rect p;
  float a = 0;
};

gpu::Color popup_role(const OverlayCanvas& c, PaletteRole entry, float alpha) {
  return gpu::scale_alpha(c.palette[entry], alpha);
}

// Serves both the search field and the rename field; the text is centred on the box's height, and
// a null placeholder means that none is offered.
void field(const PopupPaint& pp, const Rect& text_box, const text::TextField& f, const text::TextLayout* placeholder) {
  draw_text_field(pp.c.list(), f,
                  TextFieldPaint{.text_color = pp.c.palette[PaletteRole::text],
                                 .placeholder_color = pp.c.palette[PaletteRole::text_dim],
                                 .selection_color = pp.c.palette[PaletteRole::accent_tint],
                                 .x = text_box.x,
                                 .centre_y = text_box.y + text_box.height / 2,
                                 .width = text_box.width,
                                 .opacity = pp.a,
                                 .placeholder = placeholder,
                                 .ellipsis = &pp.t.ellipsis,
                                 .glyph_size = pp.c.pixel_size,
                                 .focused = true});
}

// j counts from first_row, as hover->row does. A drag suppresses the hover, so the wash and remove
// button do not compete with the drop feedback.
bool row_hovered(const BookmarksPopup& popup, std::size_t j) {
  return popup.hover && !popup.dragging && popup.hover->row == j &&
         (popup.hover->part == BookmarksPopupPart::Row || popup.hover->part == BookmarksPopupPart::RowButton);
}

// Matches by identity rather than by index: a bookmark by its path, a folder by its id. The folder
// check on both sides keeps a bookmark from matching a folder.
bool is_held(const BookmarksPopup& popup, const BookmarksPopupRow& row) {
  if (!popup.dragging || !popup.pressed) return false;
  const BookmarkItemRef& item = *popup.pressed;
  return item.path ? !row.is_folder() && row.path == *item.path : row.is_folder() && row.folder_id == item.folder_id;
}

// j must name an existing row, since rows is indexed without a check; the callers bound it.
void draw_popup_row(const PopupPaint& pp, std::size_t j) {
  const BookmarksPopup& popup = pp.popup;
  const BookmarksPopupRow& row = popup.rows[popup.first_row + j];
  const Rect r = bookmarks_popup_row_rect(popup, pp.p, j);
  gpu::DrawList& list = pp.c.list();
  const float cy = r.y + 11.5F;
  // The conditional makes a temporary optional, which this reference keeps alive to the end of the
  // function.
  const auto& slot = popup.row_drag ? popup.row_drag->slot : std::nullopt;
  // The slot's row counts from the start of rows, so first_row is added to j before comparing. The
  // drop tint comes first and replaces the hover wash.
  if (popup.dragging && slot && slot->zone == BookmarksPopupDropSlot::Into && slot->row == popup.first_row + j) {
    list.rects.push_back(gpu::rect_instance(popup_role(pp.c, PaletteRole::drop_tint, pp.a), r.x, r.y, r.width, r.height, 6));
  } else if (row_hovered(popup, j)) {
    list.rects.push_back(gpu::rect_instance(popup_role(pp.c, PaletteRole::accent_wash, pp.a), r.x, r.y, r.width, r.height, 6));
  }
  // The held row stays in its place, dimmed to 40% of the popup's opacity, while its label follows
  // the pointer.
  const float o = is_held(popup, row) ? 0.4F * pp.a : pp.a;
  const float x0 = r.x + 4 + 13.0F * static_cast<float>(row.depth);
  const gpu::Color dim = popup_role(pp.c, PaletteRole::text_dim, o);
  const float icon_size = std::max(1.0F, std::round(pp.c.ui_font_size));
  if (row.is_folder()) {
    if (row.has_children) {
      draw_vector_icon_centered(list, row.expanded ? kPopupChevronOpen : kChevronShut, x0, r.y, 14, kRowH, dim, icon_size);
    }
    // The icon cell starts 14 px after the indent and is 16 px wide, so its centre is at 14 + 8 =
    // 22.
    draw_folder_glyph(list.rects, dim, x0 + 22, cy);
  } else if (row.network) {
    draw_network_glyph(list.rects, dim, x0 + 22, cy);
  } else if (row.icon) {
    draw_row_icon(list, pp.icons, *row.icon, x0 + 14, std::round(cy - 8));
  }
  const float lx = bookmarks_popup_label_x(r, row.depth);
  if (bookmarks_popup_is_renaming_row(popup, row) && popup.rename) {
    // This box and its 6 px inset must match bookmarks_popup_caret_rect, or the reported caret
    // area would drift from the drawn field.
    const Rect box{lx, r.y + 2, std::max(20.0F, r.x + r.width - lx - 4), r.height - 4};
    draw_dialog_field_box(pp.c, box, popup_role(pp.c, PaletteRole::accent, pp.a), pp.a);
    field(pp, Rect{box.x + 6, box.y, std::max(box.width - 12, 0.0F), box.height}, popup.rename->field, nullptr);
    return;
  }
  // The remove button begins 20 px from the row's right edge; stopping at 24 leaves a 4 px gap,
  // kept even when no button shows so that the text does not shift on hover.
  const float right = r.x + r.width - 24;
  const float room = std::max(right - lx, 0.0F);
  // With a second text the name takes at most half the room: of 200 px, a 150 px name gets 100 and
  // the second text starts at 108, while a 60 px name leaves the rest to it.
  const float name_w = row.secondary ? std::min(text::text_width(row.label), room / 2) : room;
  const float baseline = r.y + 0.68F * kRowH;
  draw_text_truncated(list, row.label, pp.t.ellipsis, popup_role(pp.c, PaletteRole::text_2, o), pp.c.pixel_size, lx, name_w,
                      baseline);
  if (row.secondary) {
    const float sx = lx + name_w + 8;
    draw_text_truncated(list, *row.secondary, pp.t.ellipsis, popup_role(pp.c, PaletteRole::text_2, 0.9F * o),
                        pp.c.pixel_size, sx, std::max(right - sx, 0.0F), baseline);
  }
  // The hover test also guarantees that popup.hover is set before it is dereferenced below.
  if (!row.is_folder() && row_hovered(popup, j)) {
    const Rect b = bookmarks_popup_row_button_rect(r);
    if (popup.hover->part == BookmarksPopupPart::RowButton) {
      list.rects.push_back(gpu::rect_instance(popup_role(pp.c, PaletteRole::danger, 0.22F * o), b.x, b.y, b.width, b.height, 6));
    }
    draw_vector_icon_centered(list, kCloseIcon, b.x, b.y, b.width, b.height, dim, icon_size);
  }
}

void draw_popup_rows(const PopupPaint& pp) {
  const BookmarksPopup& popup = pp.popup;
  const float top = pp.p.y + kBookmarksPopupListTop;
  gpu::push_clip_rect(pp.c.layers, kOverlayLayer, pp.p.x, top, pp.p.width, kBookmarksPopupListHeight);
  const AnimatedRun run = bookmarks_popup_expand_anim(popup);
  // A run with no rows or with its progress at 1 has nothing left to move, so the plain path is
  // enough.
  const bool moving = run.count > 0 && run.progress < 1;
  const std::size_t rows = popup.rows.size();
  if (!moving) {
    // The inner min keeps the unsigned subtraction from wrapping when first_row is past the end:
    // with 5 rows and first_row 7 it gives 5 - 5 = 0 rows.
    const std::size_t shown = std::min(kBookmarksPopupVisibleRows, rows - std::min(rows, popup.first_row));
    for (std::size_t j = 0; j < shown; ++j) draw_popup_row(pp, j);
  } else {
    // The rows outside the moving block first, then the block, uncovered
    // or covered as it opens or shuts.
    for (std::size_t i = popup.first_row; i < rows; ++i) {
      if (i >= run.start && i < run.start + run.count) continue;
      const std::size_t j = i - popup.first_row;
      // Tested by position rather than by count, because a partly open block changes how many rows
      // fit in the list.
      if (bookmarks_popup_row_rect(popup, pp.p, j).y >= top + kBookmarksPopupListHeight) break;
      draw_popup_row(pp, j);
    }
    // Negative relative to the list's top when the block starts above the first shown row.
    const float block_top = top + animated_row_y(run, run.start, kRowH) - animated_row_y(run, popup.first_row, kRowH);
    const float clip_top = std::max(top, block_top);
    // The uncovered height grows with progress: 4 rows at 0.5 show two row heights. Both ends are
    // also held within the list, so the block cannot spill over the search field or below the
    // list.
    const float clip_bottom = std::min(top + kBookmarksPopupListHeight, block_top + run.progress * static_cast<float>(run.count) * kRowH);
    if (clip_bottom > clip_top) {
      gpu::push_clip_rect(pp.c.layers, kOverlayLayer, pp.p.x, clip_top, pp.p.width, clip_bottom - clip_top);
      // Starts no earlier than first_row, so that the subtraction below cannot wrap, and stops at
      // the end of rows even if the run reaches further.
      for (std::size_t i = std::max<std::size_t>(run.start, popup.first_row); i < run.start + run.count && i < rows; ++i) {
        draw_popup_row(pp, i - popup.first_row);
      }
      gpu::pop_clip(pp.c.layers, kOverlayLayer);
    }
  }
  gpu::pop_clip(pp.c.layers, kOverlayLayer);
}

// The line where a dragged row would go before or after a row: at the
// row's depth, one level deeper after a folder shown open.
void draw_drop_marker(const PopupPaint& pp) {
  const BookmarksPopup& popup = pp.popup;
  if (!popup.dragging || !popup.row_drag || !popup.row_drag->slot) return;
  const BookmarksPopupDropSlot& slot = *popup.row_drag->slot;
  // An Into slot is shown by the row's tint instead. The other tests drop slots outside the shown
  // rows and guard the indexing below.
  if (slot.zone == BookmarksPopupDropSlot::Into || slot.row < popup.first_row ||
      slot.row >= popup.first_row + kBookmarksPopupVisibleRows || slot.row >= popup.rows.size()) {
    return;
  }
  const AnimatedRun run = bookmarks_popup_expand_anim(popup);
  const bool after = slot.zone == BookmarksPopupDropSlot::After;
  // The same scroll and animation offset as the rows use, plus one row height when the line goes
  // below its row.
  const float y = pp.p.y + kBookmarksPopupListTop + animated_row_y(run, slot.row, kRowH) -
                  animated_row_y(run, popup.first_row, kRowH) + (after ? kRowH : 0.0F);
  float depth = popup.rows[slot.row].depth;
  // A deeper next row means the folder is shown open, so an item dropped after it becomes its
  // first child: after an open folder at depth 1 the line is drawn at depth 2.
  if (after && slot.row + 1 < popup.rows.size() && popup.rows[slot.row + 1].depth > popup.rows[slot.row].depth) {
    depth += 1;
  }
  // 12 is the row's 8 px margin plus the 4 px before its indent, so the line starts where a row of
  // that depth does.
  const float x = pp.p.x + 12 + 13 * depth;
  const gpu::Color accent = popup_role(pp.c, PaletteRole::accent, pp.a);
  gpu::DrawList& list = pp.c.list();
  list.rects.push_back(gpu::rect_instance(accent, x, y - 1, std::max(pp.p.x + pp.p.width - 8 - x, 0.0F), 2, 1));
  // A 7 px dot, centred on the line's height and ending where the line begins.
  list.rects.push_back(gpu::rect_instance(accent, x - 7, y - 3.5F, 7, 7, 3.5F));
}

// The held row's name floats under the pointer, kept inside the popup's
// width.
void draw_held_label(const PopupPaint& pp) {
  const BookmarksPopup& popup = pp.popup;
  if (!popup.dragging || !popup.row_drag) return;
  // Searches the whole list, not just the shown rows, so the label remains when its row is
  // scrolled out of view.
  const auto held = std::ranges::find_if(popup.rows, [&](const BookmarksPopupRow& row) { return is_held(popup, row); });
  if (held == popup.rows.end()) return;
  // Sized to the text plus 20 px, no wider than a row and at least 40 px.
  const float n = std::max(std::min(text::text_width(held->label) + 20, pp.p.width - 16), 40.0F);
  // The upper bound is raised to the lower one when the popup is too narrow, since std::clamp
  // requires ordered bounds.
  const float x = std::clamp(popup.row_drag->x - 12, pp.p.x + 8, std::max(pp.p.x + pp.p.width - 8 - n, pp.p.x + 8));
  const float y = popup.row_drag->y - 11.5F;
  gpu::DrawList& list = pp.c.list();
  // The border is a larger rectangle underneath, showing 1 px around the label.
  list.rects.push_back(gpu::rect_instance(pp.c.palette[PaletteRole::border], x - 1, y - 1, n + 2, 25, 7));
  list.rects.push_back(gpu::rect_instance(pp.c.palette[PaletteRole::bg_float], x, y, n, kRowH, 6));
  draw_text_truncated(list, held->label, pp.t.ellipsis, pp.c.palette[PaletteRole::text_2], pp.c.pixel_size, x + 8,
                      std::max(n - 16, 0.0F), y + 15.64F);
}

}  // namespace

void draw_bookmarks_popup(const BookmarksPopup& popup, const gpu::WindowIcons& icons, const OverlayCanvas& c) {
  if (!overlay_piece_shown(popup.progress, popup.open) || !popup.texts) return;
  const OverlayFade fade = overlay_fade(popup.progress);
  const Rect p = bookmarks_popup_rect(popup, c.width, c.height);
  const PopupPaint pp{.popup = popup, .icons = icons, .c = c, .t = *popup.texts, .p = p, .a = fade.content};
  // Zooms about the anchor's centre, so the popup appears to grow out of what opened it. Only the
  // frame is given this rectangle; the contents are laid out in p.
  const Rect zoomed = zoom_rect_anchored(p, popup.progress, popup.anchor.x + popup.anchor.width / 2,
                                         popup.anchor.y + popup.anchor.height / 2);
  open_modal_frame(c, Rect{p.x - 2, p.y - 2, p.width + 4, p.height + 4}, zoomed, fade.frame);

  const Rect s = bookmarks_popup_search_rect(p);
  // An open rename takes the accent outline away from the search field.
  const bool search_focused = !popup.rename;
  draw_dialog_field_box(c, s, search_focused ? popup_role(c, PaletteRole::accent, pp.a) : popup_role(c, PaletteRole::border, pp.a),
                        pp.a);
  field(pp, Rect{s.x + 7, s.y, std::max(s.width - 14, 0.0F), s.height}, popup.search, &pp.t.search);

  if (popup.rows.empty()) {
    const Rect r0 = bookmarks_popup_row_rect(popup, p, 0);
    // Chosen by the query the list was built with, not by the field's present text, so the message
    // fits the rows.
    const text::TextLayout& message = popup.built_query.empty() ? pp.t.empty : pp.t.no_match;
    draw_modal_line(c, message, pp.t.ellipsis, r0.x + 8, std::max(r0.width - 16, 0.0F), r0.y + 0.68F * kRowH,
                    popup_role(c, PaletteRole::text_2, pp.a));
  } else {
    draw_popup_rows(pp);
    draw_drop_marker(pp);
    draw_held_label(pp);
  }
  const std::size_t rows = popup.rows.size();
  if (rows > kBookmarksPopupVisibleRows) {
    const float n = static_cast<float>(rows);
    // The thumb's share of the track is the shown share of the rows: twice as many rows as fit
    // give half the track. The 16 px minimum keeps it visible in long lists.
    const float q = std::clamp(static_cast<float>(kBookmarksPopupVisibleRows) / n * kBookmarksPopupListHeight, 16.0F, kBookmarksPopupListHeight);
    const float x = p.x + p.width - 9;
    // Maps first_row 0 to the track's top and the last scroll position to its bottom; the
    // enclosing test keeps the divisor above zero.
    const float y = p.y + kBookmarksPopupListTop + (kBookmarksPopupListHeight - q) * static_cast<float>(popup.first_row) /
                                          static_cast<float>(rows - kBookmarksPopupVisibleRows);
    c.list().rects.push_back(
        gpu::rect_instance(popup_role(c, PaletteRole::scrollbar_track, pp.a), x, p.y + kBookmarksPopupListTop, 6, kBookmarksPopupListHeight, 3));
    c.list().rects.push_back(gpu::rect_instance(popup_role(c, PaletteRole::scrollbar_thumb, pp.a), x, y, 6, q, 3));
  }
  close_modal_frame(c);
}

}  // namespace quorin::ui
