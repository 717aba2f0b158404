/*
 * Keeps the pill's shaped texts up to date without shaping them on every frame. A refresh runs
 * when the interval has passed or when a needed text is missing, and it composes the strings from
 * the jobs' current state. Only strings that differ from the shaped ones are shaped again. The
 * summary layout belongs to the caller and is handled together with the pill's own texts.
 */
#include "ui/chrome/transfers/transfer_pill_texts.h"

#include <algorithm>
#include <string>

#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/chrome/transfers/transfer_texts.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr float kRefreshInterval = 0.25F;

TransferPillLabels shape_labels(text::FontContext& fonts) {
  const auto shape = [&](TextId id) { return text::shape_ui_label(fonts, i18n::tr(id)); };
  // The values fill the struct by position, so they must keep the order of its fields.
  return TransferPillLabels{shape(TextId::transfer_head),   shape(TextId::transfer_clear_done),
                            shape(TextId::transfer_pause),  shape(TextId::transfer_resume),
                            shape(TextId::transfer_cancel), shape(TextId::transfer_all_done),
                            shape(TextId::transfer_counting)};
}

// An empty text leaves no layout.
void keep_shaped(std::optional<text::TextLayout>& layout, const std::string& value, text::FontContext& fonts) {
  if (value.empty()) {
    layout.reset();
    return;
  }
  if (layout && layout->text == value) return;
  layout = text::shape_ui_label(fonts, value);
}

std::string time_left(const TransferRow& row) {
  const ops::FileJob& job = *row.job;
  if (job.state() != ops::FileJobState::Running) return {};
  const std::uint64_t total = job.total_bytes.load(std::memory_order_relaxed);
  const std::uint64_t done = job.done_bytes.load(std::memory_order_relaxed);
  // The byte counts are unsigned and read separately; the check stops a done count above the total
  // from wrapping to a huge remainder.
  return transfer_time_left_text(total > done ? total - done : 0, row.speed);
}

bool due(const TransferPill& pill, const std::optional<text::TextLayout>& summary) {
  if (pill.text_timer >= kRefreshInterval || !summary || !pill.labels) return true;
  // A row without a title is new or has had its texts dropped, and does not wait for the interval.
  return std::ranges::any_of(pill.rows, [](const TransferRow& row) { return row.job && !row.title; });
}

}  // namespace

void refresh_transfer_pill_texts(TransferPill& pill, std::optional<text::TextLayout>& summary,
                                 text::FontContext& fonts, float dt) {
  pill.text_timer += dt;
  if (!due(pill, summary)) return;
  // Set to zero rather than reduced by the interval, so one long frame causes one refresh, not
  // several in a row.
  pill.text_timer = 0;
  if (!pill.labels) pill.labels = shape_labels(fonts);
  std::uint64_t unfinished = 0;
  float summed_speed = 0;
  for (TransferRow& row : pill.rows) {
    if (!row.job) continue;
    keep_shaped(row.title, transfer_title_text(*row.job), fonts);
    keep_shaped(row.status, transfer_status_text(*row.job, row.speed), fonts);
    keep_shaped(row.time_left, time_left(row), fonts);
    // Finished rows still get their texts above, but do not count towards the summary.
    if (ops::is_finished(row.job->state())) continue;
    ++unfinished;
    summed_speed += row.speed;
  }
  keep_shaped(summary, transfer_summary_text(unfinished, summed_speed), fonts);
}

// Clears every shaped text but keeps the rows. With the labels and summary gone, the next refresh
// is due at once and shapes everything anew.
void drop_transfer_pill_texts(TransferPill& pill, std::optional<text::TextLayout>& summary) {
  pill.labels.reset();
  summary.reset();
  for (TransferRow& row : pill.rows) {
    row.title.reset();
    row.status.reset();
    row.time_left.reset();
  }
}

}  // namespace quorin::ui
