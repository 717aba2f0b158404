/*
 * Paints the prepared panel into one layer of the frame: background, title row, progress cards,
 * search row, tabs, list and the bar at the bottom. draw_activity_panel computes the layout once
 * and hands it with an ActivityPainter to the section functions, which change nothing in the
 * panel. Labels, row texts and day texts must have been shaped by prepare_activity_panel before;
 * what has no shaped text is left out. The progress block and the list clip their drawing, and
 * each push is paired with a pop before the function returns.
 */
#include "ui/chrome/activity/activity_panel_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/chrome/activity/activity_geometry.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// Picks the draw list in frame.layers and is also passed to the clip calls, so that a clip and the
// shapes it should cut land in the same layer.
constexpr std::size_t kActivityLayer = 1;
constexpr float kPaintInset = 12.0F;
constexpr float kReadAlpha = 0.45F;

// Carries what the section functions share during one draw_activity_panel call. It holds
// references to the frame, the list and the palette, so it must not outlive that call.
struct ActivityPainter {
  gpu::FrameLayers& frame;
  gpu::DrawList& list;
  const store::ThemePalette& p;
  std::uint16_t glyph;
  float line;

  gpu::Color c(PaletteRole e, float alpha = 1) const { return gpu::scale_alpha(p[e], alpha); }
  void fill(gpu::Color colour, float x, float y, float w, float h, float radius = 0) const {
    list.rects.push_back(gpu::rect_instance(colour, x, y, w, h, radius));
  }
  // The vertical position is a baseline, not a top edge, which is why callers add a part of the
  // line height, such as 0.72 of a line below the top of the text.
  void text(const text::TextLayout& t, gpu::Color colour, float x, float baseline) const {
    draw_text_buffer(list, t, colour, glyph, x, baseline);
  }
};

void draw_progress_block(const ActivityPainter& d, const ActivityPanel& panel, const ActivityLayout& l,
                         const ActivityPanelLabels& labels) {
  // Written as a negation so that a NaN height leaves here too.
  if (!(l.progress_height > 0.5F)) return;
  push_clip_rect(d.frame, kActivityLayer, l.panel.x, l.progress_top, l.panel.width, l.progress_height);
  float largest = 0;
  // The heading follows the most visible card: with cards at 0.2 and 1.0 it stays at full
  // strength, and it fades and gives up its height only along with the last ones.
  for (const ActivityTransferCard& card : panel.cards) largest = std::max(largest, std::clamp(card.appear, 0.0F, 1.0F));
  const float x = l.panel.x;
  d.text(labels.in_progress, d.c(PaletteRole::text_2, largest), x + kPaintInset, l.progress_top + 0.72F * (d.line + 4));
  float top = l.progress_top + (d.line + 4) * largest;
  for (const ActivityTransferCard& card : panel.cards) {
    const float a = std::clamp(card.appear, 0.0F, 1.0F);
    // The height shrinks together with the alpha, so the cards below move up while one leaves: a
    // full height of 60 at 0.5 takes 30 px. The clamp above keeps the card within its full size
    // should the spring pass 1.
    const float h = activity_title_height(d.line) * a;
    if (!(h > 0)) continue;
    const ops::FileJobState state = card.job->state();
    const PaletteRole stripe = state == ops::FileJobState::Cancelled ? PaletteRole::text_dim : PaletteRole::accent;
    d.fill(d.c(stripe, a), x + kPaintInset, top + 3, 3, std::max(h - 6, 0.0F), 1.5F);
    // Text and track start 23 px in and end 12 px before the right edge, so a 360 px panel leaves
    // 325 px. The floor of 20 keeps the widths positive in a very narrow panel.
    const float room = std::max(l.panel.width - 23 - kPaintInset, 20.0F);
    const text::TextLayout& ellipsis = labels.ellipsis;
    draw_text_truncated(d.list, card.title, ellipsis, d.c(PaletteRole::text, a), d.glyph, x + 23, room,
                        top + 3 + 0.72F * d.line);
    draw_text_truncated(d.list, card.status, ellipsis, d.c(PaletteRole::text_2, a), d.glyph, x + 23, room,
                        top + 3 + 1.72F * d.line);
    const float track_y = top + h - 8;
    d.fill(d.c(PaletteRole::border, a), x + 23, track_y, room, 3, 1.5F);
    float fraction = 0;
    PaletteRole colour = stripe;
    // A finished job no longer needs its fraction: done fills the track and cancelled leaves it
    // empty. Any other state asks for the fraction, and a job that has none yet shows the bare
    // track.
    if (state == ops::FileJobState::Done || state == ops::FileJobState::Cancelled) {
      fraction = state == ops::FileJobState::Done ? 1.0F : 0.0F;
      colour = PaletteRole::text_2;
    } else {
      fraction = ops::transfer_progress_fraction(*card.job).value_or(0.0F);
    }
    // Only the upper end is capped here, as the next test already drops zero and negative
    // fractions.
    fraction = std::min(fraction, 1.0F);
    if (fraction > 0) d.fill(d.c(colour, a), x + 23, track_y, room * fraction, 3, 1.5F);
    top += h;
  }
  pop_clip(d.frame, kActivityLayer);
  // Drawn after the cards and outside their clip, so the divider stays on top in the last pixel
  // row of the block.
  d.fill(d.c(PaletteRole::border), x, l.progress_top + l.progress_height - 1, l.panel.width, 1);
}

void draw_search_row(const ActivityPainter& d, const ActivityPanel& panel, const ActivityLayout& l,
                     const ActivityPanelLabels& labels) {
  if (!l.search) return;
  const Rect& s = *l.search;
  d.fill(d.c(PaletteRole::bg_content), s.x, s.y, s.width, s.height, 6);
  gpu::outline_into(d.c(panel.search_focused ? PaletteRole::accent : PaletteRole::border), d.list.rects, s.x, s.y,
                    s.width, s.height, 1, 6);
  const float cx = s.x + 8 + 4.2F, cy = s.y + s.height / 2;
  const gpu::Color icon = d.c(PaletteRole::text_2);
  d.list.rects.push_back(gpu::arc_instance(icon, cx, cy, 4.2F, 1.3F, 0, gpu::kPi));
  // The handle starts 3.024 px right of and below the centre, about 4.28 px along the diagonal,
  // which is where the arc's 4.2 px radius ends.
  d.list.rects.push_back(gpu::line_instance(icon, cx + 3.024F, cy + 3.024F, cx + 6.024F, cy + 6.024F, 1.3F));
  if (panel.search) {
    TextFieldPaint paint;
    paint.text_color = d.c(PaletteRole::text);
    paint.placeholder_color = d.c(PaletteRole::text_2);
    paint.selection_color = d.c(PaletteRole::accent_wash);
    paint.x = s.x + 23.4F;
    paint.centre_y = cy;
    // The icon takes 23.4 px on the left and a square as wide as the row is high stays free on the
    // right for the clear mark: a 336 by 28 row leaves 284.6 px.
    paint.width = std::max(s.width - 23.4F - s.height, 10.0F);
    paint.placeholder = &labels.search_placeholder;
    paint.ellipsis = &labels.ellipsis;
    paint.glyph_size = d.glyph;
    paint.focused = panel.search_focused;
    draw_text_field(d.list, *panel.search, paint);
  }
  if (l.search_clear) {
    const Rect& b = *l.search_clear;
    if (panel.hover.part == ActivityPart::SearchClear) d.fill(d.c(PaletteRole::accent_wash), b.x, b.y, b.width, b.height, 6);
    draw_text_centered(d.list, labels.clear_mark, d.c(PaletteRole::text_2), d.glyph, b.x, b.width,
                       b.y + b.height / 2 + 0.28F * d.line);
  }
}

void draw_tabs(const ActivityPainter& d, const ActivityPanel& panel, const ActivityLayout& l, const ActivityPanelLabels& labels) {
  if (!l.has_tabs) return;
  for (std::size_t i = 0; i < kActivityCategoryCount; ++i) {
    const Rect& t = l.tabs[i];
    // The loop index stands for the category value, the tab rectangle, the label and the hover
    // index at once, so all four must keep the same order. A tab both selected and hovered is
    // drawn as selected.
    const bool selected = static_cast<std::size_t>(panel.category) == i;
    const bool hovered = panel.hover.part == ActivityPart::Tab && panel.hover.index == i;
    gpu::Color fill = d.c(PaletteRole::bg_content), ink = d.c(PaletteRole::text_2);
    if (selected) {
      fill = d.c(PaletteRole::accent, 0.34F);
      ink = d.c(PaletteRole::accent);
    } else if (hovered) {
      fill = d.c(PaletteRole::accent_wash);
      ink = d.c(PaletteRole::text);
    }
    d.fill(fill, t.x, t.y, t.width, t.height, t.height / 2);
    const text::TextLayout& label = labels.tabs[i];
    const float room = std::max(t.width - 9, 4.0F);
    // Centres what will be drawn, not the full label: in a 60 px tab the room is 51, so a 30 px
    // label starts at 15 and an 80 px one, cut to 51, at 4.5.
    const float w = std::min(text::text_width(label), room);
    draw_text_truncated(d.list, label, labels.ellipsis, ink, d.glyph, t.x + (t.width - w) / 2, room,
                        t.y + t.height / 2 + 0.28F * d.line);
  }
}

void draw_entry_row(const ActivityPainter& d, const ActivityPanel& panel, const ActivityLayout& l, const Rect& r,
                    std::size_t index, const ActivityPanelLabels& labels) {
  const ActivityListRow& row = panel.rows[index];
  const auto texts = panel.row_texts.find(row.entry_id);
  // Texts are looked up by entry id, not by row index, so they survive a rebuild of the list. A
  // row whose texts are not shaped is skipped whole.
  if (texts == panel.row_texts.end()) return;
  const float x = l.panel.x;
  // Tab hits use hover.index as well, so index and id alone do not prove that the pointer is on
  // this row; the part has to be one that belongs to an entry.
  const bool hovered = panel.hover.index == index && panel.hover.entry_id == row.entry_id &&
                       (panel.hover.part == ActivityPart::EntryRow || panel.hover.part == ActivityPart::GoTo ||
                        panel.hover.part == ActivityPart::Undo || panel.hover.part == ActivityPart::OpenSettings);
  if (hovered) d.fill(d.c(PaletteRole::accent_wash), r.x, r.y, r.width, r.height);
  const float fade = row.unread ? 1.0F : kReadAlpha;
  const PaletteRole stripe = row.failed ? PaletteRole::danger : PaletteRole::text_2;
  d.fill(d.c(stripe, fade), x + kPaintInset, r.y + 3, 3, std::max(r.height - 6, 0.0F), 1.5F);
  const ActivityReservedWidths reserved = activity_row_reserved_widths(labels);
  // The buttons' width is set aside whether or not the row is hovered, so the title is not cut
  // anew when the pointer enters.
  const float title_room = std::max(r.width - 23 - reserved.buttons, 20.0F);
  const float title_base = r.y + 6 + 0.72F * d.line;
  draw_text_truncated(d.list, texts->second.title, labels.ellipsis, d.c(PaletteRole::text, fade), d.glyph, x + 23,
                      title_room, title_base);
  const text::TextLayout* status = row.undone ? &labels.undone : row.not_undoable ? &labels.not_undoable : nullptr;
  const float status_room = status ? reserved.status + 8 : 0.0F;
  // The 23 + 12 px taken off here equal the 24 + 3 + 8 px in detail_width, and both subtract the
  // status width plus 8. Change them together, or a detail fitted there is cut a second time here.
  const float detail_room = std::max(r.width - 23 - kPaintInset - status_room, 20.0F);
  draw_text_truncated(d.list, texts->second.detail, labels.ellipsis, d.c(PaletteRole::text_2, fade), d.glyph, x + 23,
                      detail_room, title_base + d.line);
  // The buttons and the time share the right end of the title line, so a hovered row shows its
  // buttons in place of the time.
  if (hovered) {
    const ActivityEntryButtons b = activity_entry_buttons(labels, row, r, d.line);
    const auto button = [&](const std::optional<Rect>& rect, const text::TextLayout& label, ActivityPart part,
                            bool primary) {
      if (rect) draw_count_badge(d.list, d.p, label, *rect, panel.hover.part == part, primary, d.glyph);
    };
    button(b.undo, row.undo_depth == 1 ? labels.undo : labels.undo_to_here, ActivityPart::Undo, true);
    button(b.go_to, labels.go_to, ActivityPart::GoTo, false);
    button(b.open_settings, labels.open_settings, ActivityPart::OpenSettings, false);
  } else {
    const float w = text::text_width(texts->second.time);
    d.text(texts->second.time, d.c(PaletteRole::text_2), x + r.width - kPaintInset - w, title_base);
  }
  if (status) {
    const float w = text::text_width(*status);
    const PaletteRole ink = row.unread && row.failed ? PaletteRole::danger : PaletteRole::text_2;
    d.text(*status, d.c(ink, 0.8F), x + r.width - kPaintInset - w, title_base + d.line);
  }
  if (row.unread) {
    // A 5 px square with radius 2.5 is a round dot. It spans 3.6 to 8.6 px from the panel's edge
    // and so stays clear of the stripe at 12.
    d.fill(d.c(row.failed ? PaletteRole::danger : PaletteRole::accent), x + 3.6F, r.y + r.height / 2 - d.line / 2, 5,
           5, 2.5F);
  }
}

void draw_list(const ActivityPainter& d, const ActivityPanel& panel, const ActivityLayout& l, const ActivityPanelLabels& labels) {
  const float room = l.list_bottom - l.list_top;
  if (!(room > 0)) return;
  if (panel.rows.empty()) {
    const text::TextLayout* first = &labels.no_category;
    const text::TextLayout* second = &labels.no_category_hint;
    // The total is tested before the search, so a panel with nothing in it says so even while the
    // search field holds text.
    if (panel.total == 0) {
      first = &labels.empty;
      second = &labels.empty_hint;
    } else if (panel.search && !panel.search->text.empty()) {
      first = &labels.no_match;
      second = &labels.no_match_hint;
    }
    const float y = l.list_top + 0.38F * room;
    draw_text_centered(d.list, *first, d.c(PaletteRole::text_2), d.glyph, l.panel.x, l.panel.width, y);
    draw_text_centered(d.list, *second, d.c(PaletteRole::text_2), d.glyph, l.panel.x, l.panel.width, y + 1.4F * d.line);
    return;
  }
  push_clip_rect(d.frame, kActivityLayer, l.panel.x, l.list_top, l.panel.width, room);
  // The range is half-open and covers the rows in view, the same call prepare_activity_panel uses
  // to decide which rows get their texts.
  const auto [first, last] = activity_rows_between(panel, panel.scroll, panel.scroll + room);
  for (std::size_t i = first; i < last; ++i) {
    const Rect r = activity_row_rect(panel, l, i);
    const ActivityListRow& row = panel.rows[i];
    if (row.header) {
      const auto day = panel.day_texts.find(row.day_label);
      if (day != panel.day_texts.end()) {
        d.text(day->second, d.c(PaletteRole::text_2), l.panel.x + kPaintInset, r.y + d.line + 8 - 0.35F * d.line);
      }
      continue;
    }
    draw_entry_row(d, panel, l, r, i, labels);
  }
  pop_clip(d.frame, kActivityLayer);
}

}  // namespace

void draw_count_badge(gpu::DrawList& list, const store::ThemePalette& p, const text::TextLayout& label,
                      const Rect& r, bool highlighted, bool active, std::uint16_t glyph_size) {
  // A 20 px high rectangle gives an 18 px pill starting 1 px down, with radius 9 and the label's
  // baseline 12.96 px below the pill's top.
  const float h = std::max(r.height - 2, 2.0F);
  const float y = r.y + 1;
  gpu::Color fill = p[PaletteRole::accent_wash];
  gpu::Color ink = p[active ? PaletteRole::accent : PaletteRole::text_2];
  if (highlighted) {
    fill = gpu::scale_alpha(p[PaletteRole::accent], active ? 0.3F : 0.22F);
    ink = p[active ? PaletteRole::accent : PaletteRole::text];
  }
  list.rects.push_back(gpu::rect_instance(fill, r.x, y, r.width, h, h / 2));
  draw_text_centered(list, label, ink, glyph_size, r.x, r.width, y + 0.72F * h);
}

void draw_activity_panel(gpu::FrameLayers& frame, const ActivityPanel& panel, bool open,
                         const store::ThemePalette& palette, float window_width, float window_height,
                         std::uint16_t glyph_size) {
  // A closed panel is still drawn until its slide has run out, and a panel just opened is drawn
  // even while the slide is at 0.
  if (!(panel.slide > 0.001F) && !open) return;
  if (!panel.labels) return;
  const ActivityPanelLabels& labels = *panel.labels;
  const ActivityMetrics m = activity_metrics();
  const ActivityLayout l = activity_panel_layout(panel, open, window_width, window_height, m);
  const ActivityPainter d{frame, frame.layers[kActivityLayer], palette, glyph_size, m.line};
  const Rect& r = l.panel;
  occlude_hover(r.x, r.y, r.width, r.height);
  d.fill(d.c(PaletteRole::bg_chrome), r.x, r.y, r.width, r.height);
  d.fill(d.c(PaletteRole::border), r.x, r.y, 1, r.height);
  d.fill(d.c(PaletteRole::border), r.x, r.y + m.header_row - 1, r.width, 1);
  // The baseline lies 0.31 of a line below the row's middle: a 40 px row with a 16 px line puts it
  // at 24.96.
  d.text(labels.title, d.c(PaletteRole::text), r.x + kPaintInset, r.y + (m.header_row + 0.62F * m.line) / 2);
  if (l.mark_all_read) {
    draw_count_badge(d.list, palette, labels.mark_all_read, *l.mark_all_read,
                     panel.hover.part == ActivityPart::MarkAllRead, false, glyph_size);
  }
  draw_progress_block(d, panel, l, labels);
  draw_search_row(d, panel, l, labels);
  draw_tabs(d, panel, l, labels);
  draw_list(d, panel, l, labels);
  const Rect& bar = l.clear_history;
  const bool bar_hovered = panel.hover.part == ActivityPart::ClearHistory;
  d.fill(d.c(PaletteRole::border), bar.x, bar.y, bar.width, 1);
  // The fill starts one pixel down so that it does not cover the divider drawn just before.
  if (bar_hovered) d.fill(d.c(PaletteRole::accent_wash), bar.x, bar.y + 1, bar.width, bar.height - 1);
  d.text(labels.clear_history, d.c(bar_hovered ? PaletteRole::text : PaletteRole::text_2), r.x + kPaintInset,
         bar.y + bar.height / 2 + 0.28F * m.line);
}

}  // namespace quorin::ui
