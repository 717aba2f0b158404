/*
 * Carries a file job's conflict question to a dialog and the answer back.
 * sync_paste_conflict_dialogs closes dialogs whose question has lapsed and opens one for a waiting
 * job; presses, pointer moves and keys then change that dialog until an answer or a cancel reaches
 * the job. The dialog holds the job reference and question id in between, so they must be stored
 * before input arrives, and closing, which drops the job, comes last.
 */
#include "ui/overlays/dialogs/paste_conflict_input.h"

#include <algorithm>
#include <utility>

#include "platform/window/window_event.h"
#include "ui/overlays/dialogs/paste_conflict_texts.h"
#include "ui/kit/input/key_predicates.h"

namespace quorin::ui {

namespace {

using platform::KeyCode;

// The cast needs PasteConflictHover to number its parts as PasteConflictHit does; inside and
// outside are taken out first because they give no hover.
std::optional<PasteConflictHover> hover_of(PasteConflictHit hit) {
  if (hit == PasteConflictHit::inside || hit == PasteConflictHit::outside) return std::nullopt;
  return static_cast<PasteConflictHover>(static_cast<std::uint8_t>(hit));
}

bool offers_apply_all(const PasteConflictDialog& d) { return d.question && d.question->more_follow; }

}  // namespace

void show_conflict_question(PasteConflictDialog& d, text::FontContext& fonts, ops::FileJobRef job,
                            std::uint64_t question_id, const ops::ConflictQuestion& question) {
  open_paste_conflict_dialog(d, fonts, question);
  d.question = question;
  d.question_id = question_id;
  d.job = std::move(job);
  // Closing leaves the highlight and apply_to_all as they were, so without this reset a ticked box
  // would carry over into the next question.
  d.highlight.reset();
  d.hover.reset();
  d.apply_to_all = false;
  d.open = true;
}

void close_paste_conflict_dialog(PasteConflictDialog& d) {
  d.open = false;
  d.job.reset();
  d.question.reset();
  d.hover.reset();
}

void answer_paste_conflict(PasteConflictDialog& d, ops::ConflictChoice choice) {
  // An answer to a question the job has moved past is dropped.
  if (d.job) {
    (void)ops::answer_job_question(
        *d.job, ops::ConflictAnswer{.question_id = d.question_id, .apply_to_all = d.apply_to_all, .choice = choice});
  }
  close_paste_conflict_dialog(d);
}

void cancel_paste_batch(PasteConflictDialog& d) {
  if (d.job) d.job->cancel();
  close_paste_conflict_dialog(d);
}

bool paste_conflict_press(PasteConflictDialog& d, float window_width, float window_height, float x, float y) {
  const PasteConflictHit hit = paste_conflict_hit(d, window_width, window_height, x, y);
  switch (hit) {
    case PasteConflictHit::option_0:
    case PasteConflictHit::option_1:
    case PasteConflictHit::option_2:
      // The cast relies on the option hits having the numbers of the matching ConflictChoice
      // values, so reordering either enum changes the answer given.
      answer_paste_conflict(d, static_cast<ops::ConflictChoice>(static_cast<std::uint8_t>(hit)));
      return true;
    case PasteConflictHit::apply_all: d.apply_to_all = !d.apply_to_all; return true;
    case PasteConflictHit::cancel_batch: cancel_paste_batch(d); return true;
    case PasteConflictHit::inside: return false;
    case PasteConflictHit::outside: d.attention = kConflictShakeSeconds; return true;
  }
  return false;
}

bool paste_conflict_hover(PasteConflictDialog& d, float window_width, float window_height, float x, float y) {
  const std::optional<PasteConflictHover> hover = hover_of(paste_conflict_hit(d, window_width, window_height, x, y));
  if (hover == d.hover) return false;
  d.hover = hover;
  return true;
}

void paste_conflict_key(PasteConflictDialog& d, const platform::KeyInput& key, std::uint32_t modifiers) {
  if (key.released) return;
  if (is_key(key, KeyCode::Escape)) {
    cancel_paste_batch(d);
  } else if (is_key(key, KeyCode::Enter)) {
    if (d.highlight) answer_paste_conflict(d, static_cast<ops::ConflictChoice>(*d.highlight));
  } else if (is_key(key, KeyCode::ArrowDown)) {
    // Without a highlight both arrows start at card 0. Down then goes 0, 1, 2 and stays at 2.
    d.highlight = d.highlight ? std::min<std::uint8_t>(*d.highlight + 1, 2) : 0;
  } else if (is_key(key, KeyCode::ArrowUp)) {
    // Raising 0 to 1 before subtracting keeps the top card at 0, where a plain 0 - 1 would wrap to
    // 255 as a byte. From 2 it gives 1.
    d.highlight = d.highlight ? std::max<std::uint8_t>(*d.highlight, 1) - 1 : 0;
  } else if (is_key(key, KeyCode::KeyA) || is_key(key, KeyCode::Space)) {
    // Only the bare key: Shift+A types a capital and is not an answer.
    constexpr std::uint32_t kHeld =
        platform::kModControl | platform::kModOption | platform::kModCommand | platform::kModShift;
    if ((modifiers & kHeld) == 0 && offers_apply_all(d)) d.apply_to_all = !d.apply_to_all;
  }
}

std::vector<bool> sync_paste_conflict_dialogs(std::span<PasteConflictDialog* const> dialogs, std::size_t focused,
                                              std::span<const ops::FileJobRef> jobs, text::FontContext& fonts) {
  std::vector<bool> changed(dialogs.size(), false);
  for (std::size_t i = 0; i < dialogs.size(); ++i) {
    PasteConflictDialog& d = *dialogs[i];
    if (!d.open) continue;
    // A job that has left the list counts as gone, even though the dialog still holds a reference
    // to it.
    const bool listed = d.job && std::ranges::find(jobs, d.job) != jobs.end();
    if (listed && d.job->awaiting_answer.load()) continue;
    close_paste_conflict_dialog(d);
    changed[i] = true;
  }
  // Stale dialogs are closed even without a valid focused window; an index past the end just means
  // that no new question is shown.
  if (focused >= dialogs.size()) return changed;
  if (std::ranges::any_of(dialogs, [](const PasteConflictDialog* d) { return d->open; })) return changed;
  for (const ops::FileJobRef& job : jobs) {
    if (!job->awaiting_answer.load()) continue;
    // The flag and the question are read separately, so the question may be gone by now; the
    // search then moves on to the next job.
    const auto pending = ops::job_pending_question(*job);
    if (!pending) continue;
    show_conflict_question(*dialogs[focused], fonts, job, pending->first, pending->second);
    changed[focused] = true;
    break;
  }
  return changed;
}

}  // namespace quorin::ui
