#include "fs/tabs/tab_listing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "fs/english_texts.h"
#include "fs/listing/listing_handoff.h"
#include "fs/tabs/cursor_memory.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "support/held_lister.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using namespace std::chrono_literals;
using quorin::testing::EnglishTexts;
using quorin::testing::HeldLister;

class TabListingTest : public ::testing::Test {
 protected:
  TabListingTest() {
    for (const char* name : {"a/one.txt", "a/two.txt", "b/three.txt"}) dir.write(name, "x");
    dir.mkdir("a/inner");
    slow.listing_patience = 0ms;
    slow.background_list = held.lister();
    quick.listing_patience = 60s;
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }

  EnglishTexts english;
  quorin::testing::TempDir dir;
  HeldLister held;
  TabContext slow;   // nothing lands while the navigation waits
  TabContext quick;  // everything does
};

// A folder listed while the navigation waits is the tab's at once, sort
// names and keys as the listing made them, as if listed on the spot.
TEST_F(TabListingTest, AListingDoneInTimeIsTheTabsAtOnce) {
  FileTab tab = file_tab_from_session(quick, at("b"));
  navigate_to(tab, quick, at("a"));
  EXPECT_FALSE(tab.loading);
  EXPECT_FALSE(tab.listing_handoff);
  ASSERT_EQ(tab.entries.size(), 3U);
  EXPECT_EQ(tab.entries[0].name, "inner");
  EXPECT_EQ(tab.rows.size(), 3U);
  EXPECT_EQ(tab.sort_keys.ranks().size(), 3U) << "the listing's keys and places were taken";
}

// A listing that outlasts the wait leaves the tab loading, empty, with the
// listing on its way under the tab's load generation; a new tab made on
// such a folder carries its own generation the same way.
TEST_F(TabListingTest, ASlowListingLeavesTheTabLoadingUntilItArrives) {
  FileTab navigated = file_tab_from_session(quick, at("b"));
  navigate_to(navigated, slow, at("a"));
  FileTab made = file_tab_from_session(slow, at("a"));
  for (FileTab* tab : {&navigated, &made}) {
    EXPECT_TRUE(tab->loading);
    EXPECT_TRUE(tab->loading_since_start);
    EXPECT_FALSE(tab->listing_wanted) << "the listing runs already";
    EXPECT_TRUE(tab->entries.empty());
    EXPECT_EQ(tab->listing_status, kListed);
    ASSERT_TRUE(tab->listing_handoff);
    EXPECT_FALSE(tab->listing_handoff->arrived());
  }
  held.release();
  for (FileTab* tab : {&navigated, &made}) {
    const std::optional<CwdLoadResult> result = tab->listing_handoff->wait_for(60s);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->generation, tab->load_generation);
    EXPECT_EQ(result->location, at("a"));
    EXPECT_EQ(result->listing.entries.size(), 3U);
    EXPECT_TRUE(result->listing.names.fit(3));
  }
}

// Moving on while a listing is in flight stops it: it never arrives, and
// the tab shows where it went.
TEST_F(TabListingTest, MovingOnDropsTheListingInFlight) {
  FileTab tab = file_tab_from_session(quick, at("b"));
  navigate_to(tab, slow, at("a"));
  const std::shared_ptr<ListingHandoff> first = tab.listing_handoff;
  ASSERT_TRUE(first);
  navigate_to(tab, quick, at("b"));
  EXPECT_FALSE(tab.listing_handoff);
  EXPECT_FALSE(tab.loading);
  EXPECT_EQ(tab.entries.size(), 1U);
  held.release();
  EXPECT_FALSE(first->wait_for(300ms).has_value());
}

// Back into a folder still loading, the cursor it remembered waits for the
// listing instead of being lost.
TEST_F(TabListingTest, TheRememberedCursorWaitsForTheListing) {
  FileTab tab = file_tab_from_session(quick, at("a"));
  tab.cursor = at("a/two.txt");
  enter_folder(tab, quick, at("b"));
  ASSERT_TRUE(tab_go_back(tab, slow));
  EXPECT_TRUE(tab.loading);
  EXPECT_FALSE(tab.cursor);
  EXPECT_EQ(tab.pending_cursor_path, at("a/two.txt"));
  // Another folder drops it with the listing.
  navigate_to(tab, quick, at("b"));
  EXPECT_FALSE(tab.pending_cursor_path);
}

// A handoff given a wake-up after its listing arrived wakes at once; one
// given it before wakes on arrival.
TEST(ListingHandoff, TheWakeUpComesWhicheverIsFirst) {
  quorin::testing::TempDir dir;
  dir.write("x.txt", "x");
  for (const bool wake_first : {true, false}) {
    HeldLister held;
    const auto handoff = start_listing_handoff(dir.path().string(), 7, base::CancelToken(), held.lister());
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    const auto wake = [&] {
      std::lock_guard lock(mutex);
      ++wakes;
      woken.notify_all();
    };
    if (wake_first) {
      EXPECT_TRUE(handoff->wake_with(wake));
    }
    held.release();
    if (!wake_first) {
      while (!handoff->arrived()) std::this_thread::sleep_for(1ms);
      EXPECT_TRUE(handoff->wake_with(wake));
    }
    std::unique_lock lock(mutex);
    EXPECT_TRUE(woken.wait_for(lock, 60s, [&] { return wakes > 0; })) << "wake first " << wake_first;
    lock.unlock();
    EXPECT_FALSE(handoff->wake_with(wake)) << "only the first counts";
    const std::optional<CwdLoadResult> result = handoff->take();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->generation, 7U);
  }
}

}  // namespace
}  // namespace quorin::fs
