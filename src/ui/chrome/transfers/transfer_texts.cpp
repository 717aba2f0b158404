/*
 * Turns a file job's counters and state into the localized lines a transfer shows. Nothing is kept
 * between calls: each text is built from the arguments and the current translation, and the status
 * and summary lines take their speed part from the same formatter. The job's atomic counters are
 * loaded one by one with relaxed order, so a line can combine values from slightly different
 * moments. That suits display, but these loads must not be used to synchronize with the job.
 */
#include "ui/chrome/transfers/transfer_texts.h"

#include <algorithm>
#include <cmath>

#include "fs/rows/size_texts.h"
#include "i18n/message_formatters.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr double kAlmostDoneSeconds = 3.0;

struct TitleKeys {
  TextId one;
  TextId many;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new job kind here.
TitleKeys title_keys(ops::FileJobKind kind) {
  switch (kind) {
    case ops::FileJobKind::Copy: return {TextId::transfer_row_copy_one, TextId::transfer_row_copy_many};
    case ops::FileJobKind::Move: return {TextId::transfer_row_move_one, TextId::transfer_row_move_many};
    case ops::FileJobKind::Trash: return {TextId::transfer_row_delete_one, TextId::transfer_row_delete_many};
    case ops::FileJobKind::DeletePermanently:
      return {TextId::transfer_row_delete_perm_one, TextId::transfer_row_delete_perm_many};
    case ops::FileJobKind::Extract: return {TextId::transfer_row_extract_one, TextId::transfer_row_extract_many};
  }
  // Reached only by a value outside the listed kinds, which is then worded as a copy.
  return {TextId::transfer_row_copy_one, TextId::transfer_row_copy_many};
}

std::string sizes_done_of_total(const ops::FileJob& job) {
  return fs::format_byte_size(job.done_bytes.load(std::memory_order_relaxed)) + " / " +
         fs::format_byte_size(job.total_bytes.load(std::memory_order_relaxed));
}

// Rounds up, so a positive remainder never reads as 0: 61 s is 1.02 minutes and shows as 2, and
// 59.5 s shows as 60 seconds.
std::string whole_count(double value) { return std::to_string(static_cast<std::uint64_t>(std::ceil(value))); }

}  // namespace

std::string transfer_speed_text(float bytes_per_second) {
  // Negative speeds become 0 before the cast, because converting a negative floating-point value
  // to an unsigned integer is undefined.
  const double whole = std::floor(std::max(static_cast<double>(bytes_per_second), 0.0));
  return fs::format_byte_size(static_cast<std::uint64_t>(whole)) + "/s";
}

std::string transfer_time_left_text(std::uint64_t remaining_bytes, float bytes_per_second) {
  // The negated comparison also turns away NaN, which `bytes_per_second < 1.0F` would let through
  // to the division.
  if (!(bytes_per_second >= 1.0F)) return {};
  const double seconds = static_cast<double>(remaining_bytes) / static_cast<double>(bytes_per_second);
  if (seconds <= kAlmostDoneSeconds) return std::string(i18n::tr(TextId::transfer_eta_almost));
  if (seconds < 60.0) return i18n::fill_placeholder(i18n::tr(TextId::transfer_eta_secs), "n", whole_count(seconds));
  if (seconds < 3600.0) {
    return i18n::fill_placeholder(i18n::tr(TextId::transfer_eta_mins), "n", whole_count(seconds / 60.0));
  }
  return std::string(i18n::tr(TextId::transfer_eta_over_hour));
}

std::string transfer_title_text(const ops::FileJob& job) {
  const TitleKeys keys = title_keys(job.kind);
  // Counts 0 and 1 both take the one-item wording, which also keeps `item_count - 1` below from
  // wrapping around. Three items give an `extra` of 2.
  if (job.item_count < 2) {
    return i18n::format_placeholders(i18n::tr(keys.one), {{"name", job.source_label}, {"dest", job.dest_label}});
  }
  const std::string extra = std::to_string(job.item_count - 1);
  return i18n::format_placeholders(i18n::tr(keys.many),
                                   {{"name", job.source_label}, {"dest", job.dest_label}, {"extra", extra}});
}

std::string transfer_status_text(const ops::FileJob& job, std::optional<float> speed) {
  // Read once, so the check for a pending question and the switch judge the same state even if the
  // job moves on meanwhile.
  const ops::FileJobState state = job.state();
  // A pending question hides the progress of an unfinished job, but a finished one keeps its
  // closing text even if the flag is still set.
  if (!ops::is_finished(state) && job.awaiting_answer.load(std::memory_order_relaxed)) {
    return std::string(i18n::tr(TextId::transfer_awaiting_conflict));
  }
  switch (state) {
    case ops::FileJobState::Preparing:
      // While the job is preparing, `done_items` supplies the number of items found so far.
      return i18n::fill_placeholder(i18n::tr(TextId::transfer_enumerating), "found",
                                    std::to_string(job.done_items.load(std::memory_order_relaxed)));
    case ops::FileJobState::Running: {
      std::string out = sizes_done_of_total(job);
      if (speed) out += " · " + transfer_speed_text(*speed);
      return out;
    }
    case ops::FileJobState::Paused:
      return std::string(i18n::tr(TextId::transfer_paused)) + " · " + sizes_done_of_total(job);
    case ops::FileJobState::Done: {
      // One load serves both the plural form and the printed number, so the two cannot disagree.
      const std::uint64_t items = job.total_items.load(std::memory_order_relaxed);
      return i18n::format_placeholders(
          i18n::tr_plural(i18n::PluralTextId::transfer_done_sub, items),
          {{"size", fs::format_byte_size(job.total_bytes.load(std::memory_order_relaxed))},
           {"items", std::to_string(items)}});
    }
    case ops::FileJobState::Cancelled: return std::string(i18n::tr(TextId::transfer_cancelled));
  }
  return {};
}

std::string transfer_summary_text(std::uint64_t unfinished, float summed_speed) {
  if (unfinished == 0) return std::string(i18n::tr(TextId::transfer_all_done));
  // The same 1 byte per second limit as for the time left; a NaN sum fails the comparison too and
  // shows the counting text.
  const std::string speed =
      summed_speed >= 1.0F ? transfer_speed_text(summed_speed) : std::string(i18n::tr(TextId::transfer_counting));
  return i18n::msg_transfer_pill(unfinished, speed);
}

}  // namespace quorin::ui
