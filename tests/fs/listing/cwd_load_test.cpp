/*
 * Checks the background listing of a folder, from the job to the result left in the channel. A job
 * carries a location, a generation, a cancel token, a list function and a wake callback.
 * cwd_load_main runs it on the calling thread, so try_recv can look at once, while start_cwd_load
 * hands it to a thread starter that a test may replace.
 */
#include "fs/listing/cwd_load.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "support/temp_dir.h"
#include "support/thread_name.h"

namespace quorin::fs {
namespace {

// Keeps the channel and the wake count that its jobs report to, so a test can look at both after a
// load.
struct Harness {
  CwdLoadSender channel = base::make_channel<CwdLoadResult>();
  // Atomic because a job may wake from its own thread, and shared so that the callback can still
  // count if the Harness has gone.
  std::shared_ptr<std::atomic<int>> wakes = std::make_shared<std::atomic<int>>(0);

  CwdLoadJob job(std::string location, std::uint64_t generation) {
    CwdLoadJob j;
    j.location = std::move(location);
    j.generation = generation;
    j.sender = channel;
    j.wake = [w = wakes] { ++*w; };
    return j;
  }
};

TEST(CwdLoad, SendsTheListingWithItsGenerationThenWakes) {
  quorin::testing::TempDir dir;
  dir.write("a.txt", "x");
  dir.mkdir("sub");
  Harness h;
  cwd_load_main(h.job(dir.path().string(), 42));
  const auto result = h.channel->try_recv();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->location, dir.path().string());
  EXPECT_EQ(result->generation, 42U);
  EXPECT_EQ(result->listing.status, kListed);
  ASSERT_EQ(result->listing.entries.size(), 2U);
  // The folder comes ahead of the file, although a.txt was written first and sorts lower by name.
  EXPECT_EQ(result->listing.entries[0].name, "sub");
  EXPECT_EQ(*h.wakes, 1);
}

TEST(CwdLoad, AFailedListingArrivesAsItsStatus) {
  quorin::testing::TempDir dir;
  Harness h;
  cwd_load_main(h.job((dir.path() / "gone").string(), 7));
  const auto result = h.channel->try_recv();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->listing.status, kListingNotFound);
  EXPECT_EQ(*h.wakes, 1);
}

TEST(CwdLoad, ACancelledLoadSendsNothingAndWakesNobody) {
  Harness h;
  // Cancelled before it starts: it does not even list.
  auto before = h.job("/", 1);
  bool listed = false;
  before.list = [&](std::string_view) {
    listed = true;
    return DirListing{};
  };
  before.cancel.cancel();
  cwd_load_main(before);
  EXPECT_FALSE(listed);

  // Cancelled while listing: the listing is dropped.
  auto during = h.job("/", 2);
  // The lambda holds a copy of the token; cancelling the copy must show in the job, which looks
  // again after list returns.
  during.list = [cancel = during.cancel](std::string_view) {
    cancel.cancel();
    return DirListing{};
  };
  cwd_load_main(during);

  EXPECT_EQ(h.channel->size(), 0U);
  EXPECT_EQ(*h.wakes, 0);
}

TEST(CwdLoad, RunsOnAThreadNamedCwdLoad) {
  Harness h;
  auto job = h.job("/", 5);
  // The loading thread writes the name before its result is sent, and the test reads it only after
  // receiving that result. Shared ownership keeps the string alive should the wait time out and
  // the test return first.
  auto thread_name = std::make_shared<std::string>();
  job.list = [thread_name](std::string_view) {
    *thread_name = quorin::testing::current_thread_name();
    return DirListing{};
  };
  ASSERT_TRUE(start_cwd_load(job));
  const auto result = h.channel->recv_for(std::chrono::seconds(10));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->generation, 5U);
  EXPECT_EQ(*thread_name, "cwd-load");
}

TEST(CwdLoad, AThreadThatCannotStartEndsInTheErrorStatus) {
  Harness h;
  // Takes the place of the thread starter: it drops the body without running it and reports
  // failure.
  const auto refuse = [](std::string, std::function<void()>) { return false; };
  EXPECT_FALSE(start_cwd_load(h.job("/srv/slow", 9), refuse));
  // The refused start itself sends the result and wakes once, so whoever waits for generation 9
  // gets an answer.
  const auto result = h.channel->try_recv();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->generation, 9U);
  EXPECT_EQ(result->listing.status, kListingFailed);
  EXPECT_EQ(*h.wakes, 1);

  // A cancelled job that cannot start has nobody waiting for it.
  auto cancelled = h.job("/srv/slow", 10);
  cancelled.cancel.cancel();
  start_cwd_load(cancelled, refuse);
  EXPECT_EQ(h.channel->size(), 0U);
}

TEST(CwdLoad, AWindowThatIsGoneDropsTheResult) {
  Harness h;
  h.channel->close();
  auto job = h.job("/", 3);
  job.list = [](std::string_view) { return DirListing{}; };
  cwd_load_main(job);
  EXPECT_EQ(h.channel->size(), 0U);
}

TEST(ListForNewTab, NetworkPathsAreLeftToTheBackground) {
  const auto slow = list_for_new_tab("\\\\server\\share\\dir");
  EXPECT_TRUE(slow.in_background);
  // The placeholder looks just like an empty folder that was listed, so in_background is what
  // tells the two apart.
  EXPECT_EQ(slow.listing.status, kListed);
  EXPECT_TRUE(slow.listing.entries.empty());

  quorin::testing::TempDir dir;
  dir.write("a.txt", "x");
  const auto local = list_for_new_tab(dir.path().string());
  EXPECT_FALSE(local.in_background);
  EXPECT_EQ(local.listing.entries.size(), 1U);
}

}  // namespace
}  // namespace quorin::fs
