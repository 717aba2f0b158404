#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ops/jobs/conflict_question.h"
#include "ops/jobs/file_job.h"
#include "platform/window/key_input.h"
#include "ui/overlays/dialogs/paste_conflict_dialog.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// Shows a job's pending question: the texts are shaped, the question, its
// id and the job are kept, and the keyboard highlight, the hover and the
// apply-to-all box start cleared.
void show_conflict_question(PasteConflictDialog& dialog, text::FontContext& fonts, ops::FileJobRef job,
                            std::uint64_t question_id, const ops::ConflictQuestion& question);

// Closes the dialog and lets go of the job and its question.
void close_paste_conflict_dialog(PasteConflictDialog& dialog);

// Hands the choice (with the apply-to-all box) to the job while the shown
// question is still the one it waits on, then closes the dialog.
void answer_paste_conflict(PasteConflictDialog& dialog, ops::ConflictChoice choice);

// Cancels the whole job, not just this item, then closes the dialog.
void cancel_paste_batch(PasteConflictDialog& dialog);

// A primary press while the dialog is open; the dialog takes every press.
// An option answers, the box flips, the cancel button cancels the batch, a
// press outside makes the dialog shake and keeps it open. True when
// something changed.
bool paste_conflict_press(PasteConflictDialog& dialog, float window_width, float window_height, float x, float y);

// The part under the pointer becomes the dialog's hover; true when it
// changed.
bool paste_conflict_hover(PasteConflictDialog& dialog, float window_width, float window_height, float x, float y);

// A key while the dialog is open (it takes all keys): Escape cancels the
// batch, the arrows move the highlight, Enter answers with it, A or Space
// flips the apply-to-all box when it is offered. `modifiers` is the
// window's modifier word.
void paste_conflict_key(PasteConflictDialog& dialog, const platform::KeyInput& key, std::uint32_t modifiers);

// One step of the application loop for the windows' dialogs: a dialog whose
// job is gone or no longer waits closes; then, while no dialog is open, the
// first job in `jobs` that waits with a pending question is shown in the
// dialog at `focused`. True for each dialog that changed.
std::vector<bool> sync_paste_conflict_dialogs(std::span<PasteConflictDialog* const> dialogs, std::size_t focused,
                                              std::span<const ops::FileJobRef> jobs, text::FontContext& fonts);

}  // namespace quorin::ui
