/*
 * Makes zip archives in the fixture's folder, opens each as a location in one window and compares
 * the tab's status text with the expected footer. The archive listing cache outlives a single
 * test, so the fixture empties it on both sides.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/archives/archive_listing.h"
#include "fs/locations/location.h"
#include "support/archive_maker.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/window_start.h"

namespace quorin::ui {
namespace {

using quorin::testing::made_file;

// A window's tab context counts the items of an archive it shows with a
// "+" while the archive has more members than could be listed.
class WindowTabContext : public quorin::testing::UiWindowTest {
 protected:
  WindowTabContext() { fs::clear_archive_listing_cache_for_tests(); }
  ~WindowTabContext() override { fs::clear_archive_listing_cache_for_tests(); }

  // Members are named m0.txt, m1.txt and so on, each holding "x". A failed ASSERT_TRUE leaves only
  // this helper, so the calling test still runs on.
  void make_zip(const std::string& name, std::size_t members) {
    std::vector<quorin::testing::MadeEntry> entries;
    for (std::size_t i = 0; i < members; ++i) entries.push_back(made_file("m" + std::to_string(i) + ".txt", "x"));
    ASSERT_TRUE(quorin::testing::make_archive(dir.path() / name, quorin::testing::MadeFormat::zip, entries));
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(WindowTabContext, AnArchiveListedInPartCountsItsItemsWithAPlus) {
  // One member above the limit is the smallest archive that is listed only in part.
  make_zip("big.zip", fs::ArchiveListing::kMaxEntries + 1);
  make_zip("small.zip", 2);
  complete_tab_context(ctx, fonts);
  struct Case {
    std::string archive;
    std::string footer;
  };
  for (const auto& [archive, footer] : {Case{"big.zip", "Filter 2000+ files.."}, Case{"small.zip", "Filter 2 files.."}}) {
    open_window(*fs::archive_location(at(archive), ""));
    EXPECT_EQ(tab().status_text, footer) << archive;
  }
}

}  // namespace
}  // namespace quorin::ui
