/*
 * Tests the texts shown for transfers: time left, title, status line and the summary of several
 * tasks. The functions work from the job and the numbers passed in, so jobs are built directly and
 * changed step by step, without a job list or a pill.
 */
#include "ui/chrome/transfers/transfer_texts.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"

namespace quorin::ui {
namespace {

constexpr std::uint64_t kMB = 1'000'000;

// The expected strings are English, so the member keeps the English texts in place for the whole
// of each test.
class TransferTexts : public ::testing::Test {
  quorin::testing::EnglishTexts english_;
};

TEST_F(TransferTexts, TimeLeft) {
  // Time is remaining bytes divided by speed. Up to 3 seconds reads as almost done, then seconds
  // are rounded up, and from 61 seconds on minutes are rounded up too: 3599 / 60 gives 60. At 3600
  // the text stops counting.
  const struct {
    std::uint64_t remaining;
    float speed;
    const char* text;
  } cases[] = {
      {35 * kMB, 10.0F * kMB, "4s left"},        // 3.5 s, rounded up
      {25 * kMB, 10.0F * kMB, "Almost done"},    // 2.5 s
      {30 * kMB, 10.0F * kMB, "Almost done"},    // exactly 3 s
      {59 * kMB, 1.0F * kMB, "59s left"},
      {61 * kMB, 1.0F * kMB, "2 min left"},      // 61 s, in minutes rounded up
      {3599 * kMB, 1.0F * kMB, "60 min left"},
      {3600 * kMB, 1.0F * kMB, "Over 1 hour left"},
      {0, 5.0F, "Almost done"},
      {100, 0.5F, ""},                           // no estimate below 1 B/s
  };
  for (const auto& c : cases) EXPECT_EQ(transfer_time_left_text(c.remaining, c.speed), c.text) << c.remaining;
}

TEST_F(TransferTexts, TitleByKindAndCount) {
  EXPECT_EQ(transfer_title_text(ops::FileJob(1, ops::FileJobKind::Copy, "a.txt", "Docs", 1)),
            "Copying \"a.txt\" to Docs");
  // The name stands for one item of the count, so 3 items read as one name and 2 more.
  EXPECT_EQ(transfer_title_text(ops::FileJob(1, ops::FileJobKind::Move, "a.txt", "Docs", 3)),
            "Moving \"a.txt\" and 2 more to Docs");
  EXPECT_EQ(transfer_title_text(ops::FileJob(1, ops::FileJobKind::Trash, "a.txt", "", 2)),
            "Deleting \"a.txt\" and 1 more");
  EXPECT_EQ(transfer_title_text(ops::FileJob(1, ops::FileJobKind::Extract, "z.zip", "out", 1)),
            "Extracting \"z.zip\" → out");
}

// One job is taken through its states in order, each check building on the fields set before it.
TEST_F(TransferTexts, StatusFollowsTheJob) {
  ops::FileJob job(1, ops::FileJobKind::Copy, "a", "b", 1);
  job.done_items = 7;
  EXPECT_EQ(transfer_status_text(job, 0.0F), "Counting… 7 items found");
  job.set_state_unless_finished(ops::FileJobState::Running);
  job.total_bytes = 2048;
  job.done_bytes = 1024;
  EXPECT_EQ(transfer_status_text(job, 512.0F), "1.0 KB / 2.0 KB · 512 B/s");
  // The activity panel leaves the speed out.
  EXPECT_EQ(transfer_status_text(job, std::nullopt), "1.0 KB / 2.0 KB");
  job.toggle_pause();
  EXPECT_EQ(transfer_status_text(job, 512.0F), "Paused · 1.0 KB / 2.0 KB");
  job.toggle_pause();
  // The open question replaces the progress text although the job is running again.
  job.awaiting_answer = true;
  EXPECT_EQ(transfer_status_text(job, 512.0F), "Waiting for a name conflict");
  job.awaiting_answer = false;
  job.total_items = 1;
  job.set_state_unless_finished(ops::FileJobState::Done);
  // A finished job shows its total, 2.0 KB, even though done_bytes still says 1024.
  EXPECT_EQ(transfer_status_text(job, 0.0F), "Done · 2.0 KB · 1 item");
  job.total_items = 4;
  EXPECT_EQ(transfer_status_text(job, 0.0F), "Done · 2.0 KB · 4 items");
}

TEST_F(TransferTexts, Summary) {
  EXPECT_EQ(transfer_summary_text(0, 0.0F), "All done");
  EXPECT_EQ(transfer_summary_text(1, 0.5F), "1 task · Counting…");
  EXPECT_EQ(transfer_summary_text(3, 0.9F), "3 tasks · Counting…");  // below 1 B/s
  // Units are steps of 1024, so 3 × 1024 × 1024 bytes a second reads as exactly 3.0 MB/s.
  EXPECT_EQ(transfer_summary_text(2, 3.0F * 1024 * 1024), "2 tasks · 3.0 MB/s");
}

}  // namespace
}  // namespace quorin::ui
