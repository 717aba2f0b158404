/*
 * Paints the file transfer pill, which morphs between a small summary with one bar and a list with
 * a row per job. draw_transfer_pill gets the rect, paints the panel and cross-fades the two
 * contents by the expansion position. The collapsed form sums the bytes of the unfinished jobs;
 * the expanded one paints the last rows, taking each row's button positions from
 * transfer_pill_row. Job state and byte counts are read from the live jobs at paint time.
 */
#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/overlays/toplayer/top_layer_paint.h"
#include "ui/chrome/transfers/transfer_pill_row.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kPillInset = 14.0F;
constexpr float kHeadBaseline = 22.44F;

float unit(float v) { return std::clamp(v, 0.0F, 1.0F); }

// Bytes done over bytes to do across the jobs still going; 1 when all are
// finished.
float overall_ratio(const TransferPill& pill) {
  // Jobs at 30 of 100 and 50 of 300 bytes give 80 / 400 = 0.2. A sum over bytes lets large jobs
  // weigh more than small ones.
  std::uint64_t done = 0, total = 0;
  bool any_going = false;
  for (const TransferRow& row : pill.rows) {
    if (!row.job || ops::is_finished(row.job->state())) continue;
    any_going = true;
    // The two counters are loaded one after the other without ordering, so they may be slightly
    // out of step; the clamp below keeps the ratio within 0-1 regardless.
    done += row.job->done_bytes.load(std::memory_order_relaxed);
    total += row.job->total_bytes.load(std::memory_order_relaxed);
  }
  if (!any_going) return 1.0F;
  // A total still at zero shows an empty bar and avoids a division by zero.
  return total == 0 ? 0.0F : unit(static_cast<float>(static_cast<double>(done) / static_cast<double>(total)));
}

void fill(const TopLayerPaint& p, gpu::Color c, float x, float y, float w, float h, float radius) {
  p.layer.rects.push_back(gpu::rect_instance(c, x, y, w, h, radius));
}

void draw_collapsed(const TopLayerPaint& p, const TransferPillScene& scene, const Rect& r, float c) {
  const float ratio = overall_ratio(scene.pill);
  fill(p, p.color(PaletteRole::scrollbar_track, c), r.x + kPillInset, r.y + 15, 52, 4, 2);
  if (ratio > 0.001F) fill(p, p.color(PaletteRole::accent, c), r.x + kPillInset, r.y + 15, 52 * ratio, 4, 2);
  if (scene.summary) {
    draw_text_buffer(p.layer, *scene.summary, p.color(PaletteRole::on_accent_text, c), p.glyph_size,
                     r.x + 76, r.y + kHeadBaseline);
  }
}

void draw_progress(const TopLayerPaint& p, const TransferRow& row, ops::FileJobState state, float x, float top,
                   float track, float d) {
  fill(p, p.color(PaletteRole::scrollbar_track, d), x, top + 27, track, 3, 1.5F);
  using ops::FileJobState;
  if (state != FileJobState::Preparing) {
    // Uses the row's shown_progress, not the job's byte counters. A bar of half a pixel or less is
    // left out.
    const float width = unit(row.shown_progress) * track;
    if (width <= 0.5F) return;
    gpu::Color c = p.color(PaletteRole::accent, d);
    if (state == FileJobState::Paused) c = p.color(PaletteRole::accent, 0.45F * d);
    if (state == FileJobState::Cancelled) c = p.color(PaletteRole::text_dim, d);
    fill(p, c, x, top + 27, width, 3, 1.5F);
    return;
  }
  // While counting, a segment sweeps across the track.
  const float length = 0.3F * track;
  // The segment starts one length left of the track and leaves at its right end, a way of 1.3
  // tracks per 1.2 of age. With x 0 and track 200, length is 60, and at age 0.6 it spans 70 to
  // 130.
  const float q = std::fmod(row.age, 1.2F) / 1.2F * 1.3F * track + x - length;
  // Both ends are cut to the track, so the segment grows in on the left and shrinks out on the
  // right.
  const float from = std::max(q, x);
  const float to = std::min(q + length, x + track);
  if (to - from > 0.5F) fill(p, p.color(PaletteRole::accent, 0.75F * d), from, top + 27, to - from, 3, 1.5F);
}

void draw_expanded(const TopLayerPaint& p, const TransferPillScene& scene, const Rect& r, float d) {
  const TransferPill& pill = scene.pill;
  if (!pill.labels) return;
  const TransferPillLabels& labels = *pill.labels;
  const gpu::Color bright = p.color(PaletteRole::on_accent_text, d);
  const gpu::Color dim = p.color(PaletteRole::text_dim, d);
  const text::TextLayout& ellipsis = scene.ellipsis;
  draw_text_buffer(p.layer, labels.transfers, bright, p.glyph_size, r.x + kPillInset, r.y + kHeadBaseline);
  if (const auto clear = transfer_pill_clear_button_rect(pill, r)) {
    draw_text_buffer(p.layer, labels.clear_finished, dim, p.glyph_size, clear->x + 6, r.y + kHeadBaseline);
  }
  // Only the last kTransferRowsShown rows are painted. The slot is i - first, while
  // transfer_pill_row takes the index into the full list.
  const std::size_t first = pill.rows.size() > kTransferRowsShown ? pill.rows.size() - kTransferRowsShown : 0;
  const float track = r.width - 2 * kPillInset;
  const float x = r.x + kPillInset;
  for (std::size_t i = first; i < pill.rows.size(); ++i) {
    const TransferRow& row = pill.rows[i];
    // A row without a job leaves its 56 px slot blank.
    if (!row.job) continue;
    const float top = r.y + 34.0F + 56.0F * static_cast<float>(i - first);
    const TransferPillRowLayout layout = transfer_pill_row(pill, i, r, scene.pointer_x, scene.pointer_y);
    // Read once so that the buttons and the bar of a row agree even if the job moves on meanwhile.
    const ops::FileJobState state = row.job->state();
    if (row.title) {
      // The title stops 8 px before the leftmost button shown: the pause action on a hovered row,
      // else the right column.
      const float cut = (layout.hovered ? layout.action_x : layout.right_column_x) - 8.0F - x;
      draw_text_truncated(p.layer, *row.title, ellipsis, bright, p.glyph_size, x, cut, top + 18);
    }
    // A finished row has no pause action: its place is Cancel's.
    if (layout.hovered && !ops::is_finished(state)) {
      draw_text_buffer(p.layer, row.job->paused() ? labels.resume : labels.pause, p.color(PaletteRole::accent, d),
                       p.glyph_size, layout.action_x + 6, top + 18);
    }
    const bool finished = ops::is_finished(state);
    draw_text_buffer(p.layer, labels.cancel, finished ? dim : p.color(PaletteRole::danger, d), p.glyph_size,
                     layout.right_column_x + 6, top + 18);
    draw_progress(p, row, state, x, top, track, d);
    const float right_width = row.time_left ? text::text_width(*row.time_left) : 0.0F;
    if (row.status) draw_text_truncated(p.layer, *row.status, ellipsis, dim, p.glyph_size, x, r.width - right_width - 12, top + 46);
    if (row.time_left) draw_text_buffer(p.layer, *row.time_left, dim, p.glyph_size, x + track - right_width, top + 46);
  }
}

}  // namespace

void draw_transfer_pill(const TopLayerPaint& p, const TransferPillScene& scene) {
  const TransferPill& pill = scene.pill;
  const float a = unit(pill.appear.position);
  // Leaving here also skips occlude_hover, so an invisible pill covers nothing.
  if (!(a > 0.001F) || pill.rows.empty()) return;
  const Rect r = transfer_pill_rect(pill, p.width, p.height);
  const float ex = unit(pill.expansion.position);
  occlude_hover(r.x, r.y, r.width, r.height);
  // The corner radius shrinks from 17 to 8 as the pill expands.
  p.panel(r, 17.0F - 9.0F * ex, PaletteRole::bg_float, a);
  // Half-way through expanding neither content shows.
  const float c = unit(1.0F - 2.0F * ex) * a;
  if (c > 0.001F) draw_collapsed(p, scene, r, c);
  const float d = unit(2.0F * ex - 1.0F) * a;
  if (d > 0.001F) draw_expanded(p, scene, r, d);
}

}  // namespace quorin::ui
