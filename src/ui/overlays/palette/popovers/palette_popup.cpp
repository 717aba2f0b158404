/*
 * Places, scrolls, hit-tests and paints the palette's pop-up lists. Placement picks a side of the
 * anchor and a height cut to whole rows; `popup_rows_fit` turns that height back into a row count.
 * Scrolling, hit-testing and painting all take their rows from it, so a change to the row height
 * or margins must keep the two directions in step. The open pop-up lives in `state.choice`, whose
 * option count and label width feed the placement, and `choice_popup_follow` changes only its
 * first visible option.
 */
#include "ui/overlays/palette/popovers/palette_popup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/lists/list_scrollbar.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/overlays/palette/palette_geometry.h"

namespace quorin::ui {

namespace {

using Colour = store::PaletteEntry;

// Cuts to whole rows plus the 8 px of margins: a room of 150 holds 4 rows, so 136. One row is kept
// even when the room is smaller, and the result is never taller than the list itself.
float cut_height(float room, float height) {
  const float rows = std::max(std::floor((room - 8) / kPopupRowHeight), 1.0F);
  return std::min(height, rows * kPopupRowHeight + 8);
}

std::optional<PopupPlacement> open_choice_rect(const PaletteState& state, std::uint32_t window_width,
                                               std::uint32_t window_height) {
  // Checked first because the "none" value is not a kind with a descriptor or an owning row.
  if (state.choice.kind == kNoChoicePopup) return std::nullopt;
  return choice_popup_rect(state, state.choice.kind, window_width, window_height,
                           palette_rect(state, window_width, window_height));
}

}  // namespace

PopupPlacement dropdown_rect(const Rect& anchor, float width, float height, float window_height) {
  const float x = anchor.x + anchor.width - 14 - width;
  const float below_top = anchor.y + anchor.height + 2;
  // Both rooms leave 2 px between list and anchor and 2 px to the window's edge.
  const float below = window_height - 2 - below_top;
  if (height <= below) return {{x, below_top, width, height}, false};
  const float above = anchor.y - 4;
  // A tie goes below. For an anchor at y 500, 40 high, in a 600 px window, there are 56 px below
  // and 496 above, so a 200 px list opens upward at 500 - 2 - 200 = 298.
  if (above > below) {
    const float h = cut_height(above, height);
    return {{x, anchor.y - 2 - h, width, h}, true};
  }
  return {{x, below_top, width, cut_height(below, height)}, false};
}

PopupPlacement choice_popup_rect(const PaletteState& state, std::uint8_t kind, std::uint32_t window_width,
                                 std::uint32_t window_height, const Rect& panel) {
  // The empty context carries no adapters or window size, so an option count that depends on them
  // can differ here. That is why the open pop-up uses the count stored in the state below.
  const ChoiceDescriptor d = choice_popup_descriptor(kind, {});
  const std::size_t position = palette_row_of_entry(state, {d.row_id, 0}).value_or(0);
  // Turns the row's place in the whole list into its place among the rows on screen, which is what
  // the row rectangle needs.
  const std::size_t index =
      palette_row_visible(state, position, window_width, window_height).value_or(position);
  const Rect row = palette_row_rect(state, index, panel).value_or(Rect{panel.x + 8, panel.y + 60, 0, 40});
  const std::size_t count = kind == state.choice.kind ? state.choice.option_count : d.option_count;
  // The 36 px go around the label: the painter starts it 26 px in, which leaves 10 px on the
  // right. A label 150 wide asks for 186. Until the labels are shaped, the descriptor's width
  // decides unless it is below 36.
  const float content = kind == state.choice.kind && state.choice.widest_label >= 0
                            ? state.choice.widest_label + 22 + 14
                            : 36.0F;
  // Long labels are capped at the window's width less 16, but the cap never drops below the
  // descriptor's own width.
  const float width =
      std::min(std::max(d.width, content), std::max(static_cast<float>(window_width) - 16, d.width));
  const float height = static_cast<float>(count) * kPopupRowHeight + 8;
  return dropdown_rect(row, width, height, static_cast<float>(window_height));
}

std::size_t popup_rows_fit(float list_height) {
  const float rows = std::floor((list_height - 8) / kPopupRowHeight);
  // Catches a NaN as well as a list too low for one row.
  if (!(rows >= 1)) return 1;
  // Limits the value before the cast, as converting a float that is out of the integer's range is
  // undefined.
  if (rows >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
    return static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  }
  return static_cast<std::size_t>(rows);
}

std::size_t choice_popup_visible(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height) {
  const auto placed = open_choice_rect(state, window_width, window_height);
  if (!placed) return 0;
  // The count has the last word, because the fit is at least 1 even for a list without options.
  return std::min(state.choice.option_count, popup_rows_fit(placed->rect.height));
}

std::size_t choice_popup_max_scroll(const PaletteState& state, std::uint32_t window_width,
                                    std::uint32_t window_height) {
  if (state.choice.kind == kNoChoicePopup) return 0;
  const std::size_t shown = choice_popup_visible(state, window_width, window_height);
  // The comparison guards the unsigned subtraction. With 12 options and 5 shown the last first row
  // is 7.
  return state.choice.option_count > shown ? state.choice.option_count - shown : 0;
}

void choice_popup_follow(PaletteState& state, std::uint32_t window_width, std::uint32_t window_height) {
  const std::size_t shown = choice_popup_visible(state, window_width, window_height);
  // Zero means no pop-up is open or it has no options, so the scroll position stays as it was.
  if (shown == 0) return;
  const std::size_t h = state.choice.highlighted.value_or(0);
  std::size_t& s = state.choice.first_visible;
  // Moves no further than needed. With 5 rows shown from 2, highlighting 9 gives 9 + 1 - 5 = 5,
  // which makes it the bottom row. Without a highlight the list goes back to the top.
  if (h < s) s = h;
  if (h >= s + shown) s = h + 1 - shown;
  // Pulls the list back when more rows fit than before, so no empty rows show at its end.
  s = std::min(s, choice_popup_max_scroll(state, window_width, window_height));
}

std::optional<std::size_t> choice_popup_item_at(std::size_t option_count, std::size_t first_visible, float px,
                                                float py, const Rect& r) {
  if (!(px >= r.x && px <= r.x + r.width && py >= r.y && py <= r.y + r.height)) return std::nullopt;
  const std::size_t rows = popup_rows_fit(r.height);
  // A first row at or past the end yields no rows instead of a wrapped subtraction.
  const std::size_t shown = first_visible < option_count ? std::min(option_count - first_visible, rows) : 0;
  if (!(px >= r.x + 4 && px <= r.x + 4 + (r.width - 8))) return std::nullopt;
  for (std::size_t i = 0; i < shown; ++i) {
    const float top = r.y + kPopupMargin + kPopupRowHeight * static_cast<float>(i);
    // Both edges count, so a point exactly between two rows belongs to the upper one. In a list at
    // y 100 scrolled to 3, y 170 falls in the row starting at 168 and gives option 5.
    if (py >= top && py <= top + kPopupRowHeight) return first_visible + i;
  }
  return std::nullopt;
}

float widest_choice_label(text::FontContext& fonts, std::uint8_t kind, const ChoiceContext& context) {
  // Starting at 0 matters: a kind without labels still counts as measured, since only a negative
  // width means unshaped.
  float widest = 0;
  for (const std::string& label : choice_option_labels(kind, context)) {
    widest = std::max(widest, text::text_width(text::shape_ui_label(fonts, label)));
  }
  return widest;
}

void draw_choice_popup(gpu::DrawList& list, std::span<const text::TextLayout> labels, std::size_t option_count,
                       const ChoicePopupPaint& paint) {
  const store::ThemePalette& p = store::theme_palette();
  const Rect r{paint.list.x, paint.list.y + paint.y_offset, paint.list.width, paint.list.height};
  if (!(r.width > 0) || !(r.height > 0)) return;
  Rect frame = r;
  float alpha = paint.alpha;
  if (paint.opening != PopupOpening::open) {
    const float u = 1 - std::clamp(paint.progress, 0.0F, 1.0F);
    // Cubic ease-out from 92% to full size: at progress 0.5 the scale is already 0.99. The clamp
    // above holds the size when the progress runs past 1.
    const float s = 0.92F + 0.08F * (1 - u * u * u);
    frame.width = r.width * s;
    frame.height = r.height * s;
    // The right edge stays put while the frame grows, and for an upward list the bottom edge too,
    // so it unfolds from its anchor.
    frame.x = r.x + r.width - frame.width;
    if (paint.opening == PopupOpening::upward) frame.y = r.y + r.height - frame.height;
    // Invisible up to progress 0.35, then fading in evenly; 0.5 gives about 0.23.
    alpha = paint.alpha * std::clamp((paint.progress - 0.35F) / 0.65F, 0.0F, 1.0F);
  }
  occlude_hover(r.x, r.y, r.width, r.height);
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[Colour::border], alpha), frame.x, frame.y,
                                          frame.width, frame.height, 8));
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[Colour::bg_float], alpha), frame.x + 1,
                                          frame.y + 1, frame.width - 2, frame.height - 2, 7));

  // Counts rows from the full height and not the scaled frame, so neither their number nor their
  // places change during the opening.
  const std::size_t rows = popup_rows_fit(r.height);
  const std::size_t shown = std::min(rows, option_count);
  // Keeps the last page full: with 12 options and 5 shown, a first row of 9 becomes 7.
  const std::size_t first = std::min(paint.first_visible, option_count - shown);
  if (shown < option_count) {
    if (const auto bar = list_scrollbar(option_count, shown, first, r, kPopupRowHeight)) {
      draw_scrollbar(list.rects, bar->track, p[Colour::scrollbar_track], bar->thumb,
                     p[Colour::scrollbar_thumb], alpha, alpha);
    }
  }
  for (std::size_t i = 0; i < shown; ++i) {
    const std::size_t option = first + i;
    const float top = r.y + kPopupMargin + kPopupRowHeight * static_cast<float>(i);
    const bool highlighted = paint.highlighted == option;
    const bool marked = paint.mark_current && paint.current == option;
    Colour colour = Colour::text_2;
    // The highlight's text colour wins over the mark's, but the mark's dot is still drawn.
    if (highlighted) {
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[Colour::accent_tint], alpha), r.x + 4,
                                              top + 2, r.width - 8, 28, 6));
      colour = Colour::text;
    } else if (marked && paint.colour_mark) {
      colour = Colour::accent;
    }
    if (marked) {
      list.rects.push_back(
          gpu::rect_instance(gpu::scale_alpha(p[Colour::accent], alpha), r.x + 14, top + 13, 6, 6, 3));
    }
    // There may be fewer labels than options; such a row keeps its highlight and dot but has no
    // text.
    if (option < labels.size()) {
      draw_text_buffer(list, labels[option], gpu::scale_alpha(p[colour], alpha), paint.pixel_size, r.x + 26,
                       top + 20.8F);
    }
  }
}

}  // namespace quorin::ui
