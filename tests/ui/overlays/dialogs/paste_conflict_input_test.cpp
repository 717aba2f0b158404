/*
 * Drives the paste conflict dialog with keys, presses, pointer moves and syncs, then reads the
 * outcome back from the job. A question goes into the job's mailbox under an id, the dialog shows
 * it, and the user's choice returns to the mailbox as an answer or ends in a cancelled job. The id
 * ties the dialog to one question, so a choice made for an older question can be told apart and
 * dropped. The fixture plays the worker by hand on one thread; `TwoAskingJobsInTurn` runs two real
 * workers that block until they are answered.
 */
#include "ui/overlays/dialogs/paste_conflict_input.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "ops/jobs/job_question.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/overlays/dialogs/paste_conflict_texts.h"

namespace quorin::ui {
namespace {

using ops::ConflictChoice;
using platform::KeyCode;

// One window size for the rect functions and for the press and hover calls: a point taken from a
// rect only hits that part when both are laid out for the same size.
constexpr float kConflictW = 1000, kConflictH = 800;

// Each call makes a separate job held by a shared pointer, so the test can go on inspecting a job
// after the dialog has let go of it.
ops::FileJobRef make_job(std::uint64_t id) {
  return std::make_shared<ops::FileJob>(id, ops::FileJobKind::Copy, "src", "dst", 3);
}

// Only the three flags vary. The fixed values show up in the expected texts: `existing_size` 10
// becomes "10 B", the target gives "Documents" and "report.txt", and `suggested_name` appears in
// the Keep both option.
ops::ConflictQuestion question(bool source_folder, bool existing_folder, bool more_follow) {
  ops::ConflictQuestion q;
  q.target = "/home/u/Documents/report.txt";
  q.suggested_name = "report (2).txt";
  q.source_size = 2048;
  q.existing_size = 10;
  q.source_is_folder = source_folder;
  q.existing_is_folder = existing_folder;
  q.more_follow = more_follow;
  return q;
}

// Puts a question in the job's mailbox as a waiting worker leaves it.
std::uint64_t post(ops::FileJob& job, const ops::ConflictQuestion& q) {
  // The question and the `awaiting_answer` flag are set within one mailbox call, so they change
  // together.
  return job.with_mailbox([&](ops::JobMailbox& m) {
    // Each question takes the current id and moves the counter on, so two posts to one job never
    // share an id.
    const std::uint64_t id = m.next_question_id++;
    // The mailbox holds one pending question; `emplace` replaces an earlier one, which is how
    // `AStaleAnswerIsDropped` makes the job move on.
    m.pending_question.emplace(id, q);
    job.awaiting_answer.store(true);
    return id;
  });
}

// Returns a copy of the answer. An empty result means that no choice reached the job, which is how
// the tests tell a cancel or a dropped answer from a real one.
std::optional<ops::ConflictAnswer> answer_of(ops::FileJob& job) {
  return job.with_mailbox([](ops::JobMailbox& m) { return m.answer; });
}

// Only the physical key is filled in; held modifiers go to `paste_conflict_key` as its separate
// last argument.
platform::KeyInput key(KeyCode code) {
  platform::KeyInput input;
  input.physical_key = platform::PhysicalKey::of(code);
  return input;
}

class PasteConflictInput : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  PasteConflictDialog dialog;
  ops::FileJobRef job = make_job(1);

  // `post` runs while the arguments are evaluated, so the question is already in the mailbox, and
  // its id known, when the dialog opens.
  void show(const ops::ConflictQuestion& q) { show_conflict_question(dialog, fonts, job, post(*job, q), q); }

  // Joining title and description lets one vector comparison check the number, order and wording
  // of the options. Call it only after `show`, since it dereferences the dialog's texts.
  std::vector<std::string> option_texts() const {
    std::vector<std::string> out;
    for (const auto& o : dialog.texts->options) out.push_back(o->title.text + " / " + o->description.text);
    return out;
  }
};

// Runs the four combinations of file and folder. The title and the existing item's details follow
// the existing side alone, while the first option depends on both: two files overwrite, two
// folders merge, and a mixed pair moves the existing item to the Trash.
TEST_F(PasteConflictInput, TextsFollowTheClashKind) {
  struct Case {
    bool source_folder, existing_folder;
    const char* title;
    const char* first_option;
    const char* existing_meta_start;
  };
  const Case cases[] = {
      {false, false, "A file with the same name already exists", "Replace / Overwrite the existing file with the source",
       "10 B · "},
      {true, true, "A folder with the same name already exists",
       "Merge / Add the contents to the existing folder; inner clashes are asked one by one", "Folder · "},
      // A file over a folder: the folder title and the mixed replace.
      {false, true, "A folder with the same name already exists",
       "Replace / Move the existing item to the Trash, then put the source here", "Folder · "},
      {true, false, "A file with the same name already exists",
       "Replace / Move the existing item to the Trash, then put the source here", "10 B · "},
  };
  for (const Case& c : cases) {
    // The dialog is still open from the previous case; showing a new question has to replace all
    // its texts.
    show(question(c.source_folder, c.existing_folder, false));
    const PasteConflictTexts& t = *dialog.texts;
    EXPECT_EQ(t.title.text, c.title);
    EXPECT_EQ(t.subtitle.text, "Documents already contains report.txt");
    // Only the start is compared: a file leads with its size, a folder with the word "Folder" in
    // place of the 10 bytes set in the question.
    EXPECT_TRUE(t.meta_existing.text.starts_with(c.existing_meta_start)) << t.meta_existing.text;
    EXPECT_EQ(t.meta_existing.text.substr(t.meta_existing.text.size() - 1), "-");  // no time known
    const std::vector<std::string> options = option_texts();
    // Skip and Keep both read the same in the four cases; only the first option changes.
    EXPECT_EQ(options, (std::vector<std::string>{c.first_option,
                                                 "Skip / Keep what is already there; do nothing with this item",
                                                 "Keep both / The source is renamed to report (2).txt"}))
        << c.title;
  }
}

// `dir` is the last component of the parent path, not the whole of it: "/a/b/c.txt" has the parent
// "/a/b" and so gives "b". A target with no parent component to name falls back to the target's
// own text or the root.
TEST(PasteConflictPlace, DirAndNameOfTheTarget) {
  struct Case {
    const char* target;
    const char* dir;
    const char* name;
  };
  const Case cases[] = {
      {"/a/b/c.txt", "b", "c.txt"},
      {"/c.txt", "/", "c.txt"},  // the root has no last component
      {"c.txt", "c.txt", "c.txt"},  // no folder at all
      {"/", "/", "/"},
  };
  for (const Case& c : cases) {
    const ConflictPlace place = conflict_place(c.target);
    EXPECT_EQ(place.dir, c.dir) << c.target;
    EXPECT_EQ(place.name, c.name) << c.target;
  }
}

TEST_F(PasteConflictInput, KeysMoveTheHighlightAnswerAndFlipTheBox) {
  show(question(false, false, true));
  // The first Down only shows the highlight on Replace; Up stops at 0,
  // Down at 2.
  paste_conflict_key(dialog, key(KeyCode::ArrowDown), 0);
  // The highlight starts out absent, so the first Down lands on 0 rather than 1.
  EXPECT_EQ(dialog.highlight, 0);
  paste_conflict_key(dialog, key(KeyCode::ArrowUp), 0);
  EXPECT_EQ(dialog.highlight, 0);
  // From 0, two presses reach the last card at 2 and the other two must leave it there, since this
  // list does not wrap.
  for (int i = 0; i < 4; ++i) paste_conflict_key(dialog, key(KeyCode::ArrowDown), 0);
  EXPECT_EQ(dialog.highlight, 2);
  // Leaves the highlight on card 1, Skip, which is the choice that Enter sends below.
  paste_conflict_key(dialog, key(KeyCode::ArrowUp), 0);
  EXPECT_EQ(dialog.highlight, 1);

  // The box starts clear. A sets it, the presses with a held modifier leave it set, plain Space
  // clears it and the last A sets it again, so the answer must carry `apply_to_all` as true.
  paste_conflict_key(dialog, key(KeyCode::KeyA), 0);
  EXPECT_TRUE(dialog.apply_to_all);
  paste_conflict_key(dialog, key(KeyCode::Space), platform::kModControl);  // a held Control: no flip
  EXPECT_TRUE(dialog.apply_to_all);
  paste_conflict_key(dialog, key(KeyCode::Space), platform::kModShift);  // nor a held Shift
  paste_conflict_key(dialog, key(KeyCode::KeyA), platform::kModShift);
  EXPECT_TRUE(dialog.apply_to_all);
  paste_conflict_key(dialog, key(KeyCode::Space), 0);
  EXPECT_FALSE(dialog.apply_to_all);
  paste_conflict_key(dialog, key(KeyCode::KeyA), 0);

  // The numeric pad's Enter confirms just as the main Enter does.
  paste_conflict_key(dialog, key(KeyCode::NumpadEnter), 0);
  EXPECT_FALSE(dialog.open);
  EXPECT_FALSE(dialog.job);
  const auto answer = answer_of(*job);
  // Stops the test here if no answer came, because the next lines dereference it.
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->choice, ConflictChoice::Skip);
  EXPECT_TRUE(answer->apply_to_all);
  // Answered questions are withdrawn at once.
  EXPECT_FALSE(ops::job_pending_question(*job));
}

// With `more_follow` false there is no box to draw, and its keys must not set the hidden flag
// either. Enter without a highlight picks nothing: the dialog stays open and the question
// unanswered.
TEST_F(PasteConflictInput, LastItemOffersNoApplyAllAndEnterNeedsAHighlight) {
  show(question(false, false, false));
  EXPECT_FALSE(conflict_apply_all_rect(dialog, kConflictW, kConflictH));
  paste_conflict_key(dialog, key(KeyCode::KeyA), 0);
  paste_conflict_key(dialog, key(KeyCode::Space), 0);
  EXPECT_FALSE(dialog.apply_to_all);
  paste_conflict_key(dialog, key(KeyCode::Enter), 0);
  EXPECT_TRUE(dialog.open);
  EXPECT_FALSE(answer_of(*job));
}

TEST_F(PasteConflictInput, EscapeCancelsTheWholeJob) {
  show(question(false, false, true));
  // Paused first, so that the checks below show the cancel also lifting the pause.
  job->toggle_pause();
  paste_conflict_key(dialog, key(KeyCode::Escape), 0);
  EXPECT_FALSE(dialog.open);
  EXPECT_TRUE(job->cancelled());
  EXPECT_FALSE(job->paused());
  // A cancel is signalled through the job itself; no answer is left in the mailbox.
  EXPECT_FALSE(answer_of(*job));
}

TEST_F(PasteConflictInput, PressesByPart) {
  show(question(false, false, true));
  const auto centre = [](const Rect& r) { return std::pair{r.x + r.width / 2, r.y + r.height / 2}; };
  // Worked out after `show`, because the frame depends on the dialog's content height.
  const Rect frame = modal_rect(kConflictW, kConflictH, dialog.content_height);

  // Outside: the dialog stays and shakes. Inside away from the parts:
  // nothing.
  EXPECT_TRUE(paste_conflict_press(dialog, kConflictW, kConflictH, frame.x - 5, frame.y + 10));
  EXPECT_TRUE(dialog.open);
  // A press outside sets `attention` to 0.22; the test puts it back to 0 by hand before the next
  // press.
  EXPECT_FLOAT_EQ(dialog.attention, 0.22F);
  dialog.attention = 0;
  EXPECT_FALSE(paste_conflict_press(dialog, kConflictW, kConflictH, frame.x + 30, frame.y + 10));
  EXPECT_TRUE(dialog.open);

  // The rect is optional and exists here because the question was posted with `more_follow` set.
  const auto [bx, by] = centre(*conflict_apply_all_rect(dialog, kConflictW, kConflictH));
  EXPECT_EQ(paste_conflict_hit(dialog, kConflictW, kConflictH, bx, by), PasteConflictHit::apply_all);
  EXPECT_TRUE(paste_conflict_press(dialog, kConflictW, kConflictH, bx, by));
  EXPECT_TRUE(dialog.apply_to_all);

  // The hover names the card under the pointer, and nothing inside else.
  const auto [ox, oy] = centre(conflict_option_rect(dialog, kConflictW, kConflictH, 2));
  // The result tells whether the hovered part changed: entering card 2 gives true, one pixel
  // further on the same card gives false, and leaving it for the blank spot gives true again.
  EXPECT_TRUE(paste_conflict_hover(dialog, kConflictW, kConflictH, ox, oy));
  EXPECT_EQ(dialog.hover, PasteConflictHover::option_2);
  EXPECT_FALSE(paste_conflict_hover(dialog, kConflictW, kConflictH, ox + 1, oy));
  EXPECT_TRUE(paste_conflict_hover(dialog, kConflictW, kConflictH, frame.x + 30, frame.y + 10));
  EXPECT_FALSE(dialog.hover);

  // A press on a card answers at once, without a highlight or Enter. Cards 0, 1 and 2 stand for
  // Replace, Skip and KeepBoth.
  EXPECT_TRUE(paste_conflict_press(dialog, kConflictW, kConflictH, ox, oy));
  EXPECT_FALSE(dialog.open);
  const auto answer = answer_of(*job);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->choice, ConflictChoice::KeepBoth);
  EXPECT_TRUE(answer->apply_to_all);

  // The same dialog and job take a second question; the batch button then closes the dialog and
  // cancels the job as Escape does.
  show(question(false, false, true));
  const auto [cx, cy] = centre(conflict_cancel_batch_rect(dialog, kConflictW, kConflictH));
  EXPECT_TRUE(paste_conflict_press(dialog, kConflictW, kConflictH, cx, cy));
  EXPECT_FALSE(dialog.open);
  EXPECT_TRUE(job->cancelled());
}

TEST_F(PasteConflictInput, AStaleAnswerIsDropped) {
  show(question(false, false, false));
  // The job moved on to another question meanwhile.
  const std::uint64_t current = post(*job, question(true, true, false));
  // The dialog still holds the first question's id while the mailbox holds the next one. Enter
  // closes the dialog, but the ids differ, so no answer is stored and the newer question stays
  // pending for its own dialog.
  paste_conflict_key(dialog, key(KeyCode::ArrowDown), 0);
  paste_conflict_key(dialog, key(KeyCode::Enter), 0);
  EXPECT_FALSE(dialog.open);
  EXPECT_FALSE(answer_of(*job));
  EXPECT_EQ(ops::job_pending_question(*job)->first, current);
}

// Two workers ask at once: the first job's question is shown, in the
// focused window only; once answered, the second one's.
TEST_F(PasteConflictInput, TwoAskingJobsInTurn) {
  const std::vector<ops::FileJobRef> jobs = {make_job(1), make_job(2)};
  std::mutex mutex;
  std::condition_variable posted;
  int wakes = 0;
  // The wakers are set before a worker starts, so neither question can be posted without being
  // counted.
  for (const auto& j : jobs) {
    ops::set_job_waker(*j, [&] {
      // Both workers may wake the test at the same moment, so the count changes under the mutex
      // that the wait below uses.
      const std::lock_guard lock(mutex);
      ++wakes;
      posted.notify_all();
    });
  }
  // Each worker writes its own slot, and the test reads them only after the joins, so they need no
  // lock.
  std::optional<ConflictChoice> results[2];
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < 2; ++i) {
    // `i` is captured by value because the loop moves on while the thread runs.
    workers.emplace_back([&, i] {
      results[i] = ops::ask_conflict(*jobs[i], question(false, false, false), ops::ClashKind::FileOverFile);
    });
  }
  {
    std::unique_lock lock(mutex);
    // Both questions must be pending before the first sync, or the order of the jobs would not be
    // tested. The predicate also covers wakes that came before the wait began.
    ASSERT_TRUE(posted.wait_for(lock, std::chrono::seconds(30), [&] { return wakes == 2; }));
  }

  PasteConflictDialog other;
  PasteConflictDialog* const dialogs[] = {&other, &dialog};
  // The second argument is the index of the focused window's dialog. With 1, only the fixture's
  // dialog opens, on the first job in the list, and the returned flags mark the dialogs that
  // changed.
  EXPECT_EQ(sync_paste_conflict_dialogs(dialogs, 1, jobs, fonts), (std::vector<bool>{false, true}));
  EXPECT_EQ(dialog.job, jobs[0]);
  EXPECT_FALSE(other.open);
  // While it is open nothing else is shown.
  EXPECT_EQ(sync_paste_conflict_dialogs(dialogs, 0, jobs, fonts), (std::vector<bool>{false, false}));

  EXPECT_TRUE(paste_conflict_press(dialog, kConflictW, kConflictH,
                                   conflict_option_rect(dialog, kConflictW, kConflictH, 0).x + 5,
                                   conflict_option_rect(dialog, kConflictW, kConflictH, 0).y + 5));
  // The first job is answered, so the next sync hands the same dialog to the second job.
  sync_paste_conflict_dialogs(dialogs, 1, jobs, fonts);
  ASSERT_TRUE(dialog.open);
  EXPECT_EQ(dialog.job, jobs[1]);

  // Two Downs: the first shows the highlight on card 0, the second moves it to card 1, Skip.
  paste_conflict_key(dialog, key(KeyCode::ArrowDown), 0);
  paste_conflict_key(dialog, key(KeyCode::ArrowDown), 0);
  paste_conflict_key(dialog, key(KeyCode::Enter), 0);
  // Joining first makes sure both workers have stored their results before they are read.
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(results[0], ConflictChoice::Replace);
  EXPECT_EQ(results[1], ConflictChoice::Skip);
  sync_paste_conflict_dialogs(dialogs, 1, jobs, fonts);
  EXPECT_FALSE(dialog.open || other.open);
}

TEST_F(PasteConflictInput, ClosesWhenTheJobStopsWaitingOrIsGone) {
  show(question(false, false, false));
  PasteConflictDialog* const dialogs[] = {&dialog};
  const std::vector<ops::FileJobRef> listed = {job};
  // The job is listed and still waiting, so the sync leaves the dialog as it is and reports no
  // change.
  EXPECT_EQ(sync_paste_conflict_dialogs(dialogs, 0, listed, fonts), std::vector<bool>{false});
  EXPECT_TRUE(dialog.open);
  // Dismissed from the list: closed.
  EXPECT_EQ(sync_paste_conflict_dialogs(dialogs, 0, {}, fonts), std::vector<bool>{true});
  EXPECT_FALSE(dialog.open);
  EXPECT_FALSE(dialog.job);

  show(question(false, false, false));
  // Cancelled from the transfers: the worker stops waiting.
  job->with_mailbox([&](ops::JobMailbox& m) {
    // Undoes both things that `post` sets, the question and the waiting flag, in one mailbox call.
    m.pending_question.reset();
    job->awaiting_answer.store(false);
  });
  // The job is still listed this time, so the dialog can only close because the question has gone.
  sync_paste_conflict_dialogs(dialogs, 0, listed, fonts);
  EXPECT_FALSE(dialog.open);
}

}  // namespace
}  // namespace quorin::ui
