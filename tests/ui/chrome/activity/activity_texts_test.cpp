/*
 * Compares what the activity display says and how wide its panel gets against exact strings and
 * numbers. The sentence test builds its entries with entry, passes one of them through with_extra,
 * and compares the result of activity_entry_text. The path, clock and width tests call their
 * functions on literals and need no setup.
 */
#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "ui/chrome/activity/activity_entry_text.h"
#include "ui/chrome/activity/activity_geometry.h"

namespace quorin::ui {
namespace {

using store::ActivityKind;

// An empty detail is not assigned, so such an entry keeps the default detail of a fresh
// store::ActivityEntry.
store::ActivityEntry entry(ActivityKind kind, std::uint64_t ok, std::uint64_t failed, std::string detail = {}) {
  store::ActivityEntry e;
  e.kind = kind;
  e.succeeded = ok;
  e.failed = failed;
  if (!detail.empty()) e.detail = std::move(detail);
  return e;
}

store::ActivityEntry with_extra(store::ActivityEntry e, std::uint64_t extra) {
  e.extra = extra;
  return e;
}

// With nothing succeeded the sentence drops the counts, and with nothing failed it names the
// items. An extra count enters the total: 4 done, 1 failed and 2 extra read as 4 of 7.
TEST(ActivityTexts, EntrySentenceFollowsKindAndOutcome) {
  quorin::testing::EnglishTexts english;
  const struct {
    store::ActivityEntry e;
    const char* text;
  } cases[] = {
      {entry(ActivityKind::paste, 5, 2), "Pasted 5, 2 failed"},
      {entry(ActivityKind::paste, 0, 2), "Paste failed"},
      {entry(ActivityKind::paste, 5, 0), "Pasted 5 items"},
      {entry(ActivityKind::copy, 1, 0), "Copied 1 item"},
      {entry(ActivityKind::del_perm, 2, 0), "Permanently deleted 2 items"},
      {entry(ActivityKind::rename, 0, 1), "Rename failed"},
      {entry(ActivityKind::sys_install, 1, 1), "Installed, but some integrations failed"},
      {entry(ActivityKind::usercmd, 1, 0, "Build"), "Ran “Build”"},
      {entry(ActivityKind::extract, 4, 1), "Extracted 4, 1 failed"},
      {with_extra(entry(ActivityKind::extract, 4, 1), 2), "Extracted 4 of 7 items; 2 special files skipped"},
  };
  for (const auto& c : cases) EXPECT_EQ(activity_entry_text(c.e), c.text) << c.text;
}

// k is the number of trailing names kept beside the first one, and 0 acts like 1. The five names
// of the first path are one plus four, so k 4 leaves nothing to cut and the path returns whole,
// leading slash included; a shortened path loses that slash.
TEST(ActivityTexts, ShortenPath) {
  const struct {
    const char* path;
    std::size_t k;
    const char* shortened;
  } cases[] = {
      {"/Users/me/Documents/work/report", 2, "Users/…/work/report"},
      {"/Users/me/Documents/work/report", 3, "Users/…/Documents/work/report"},
      {"/Users/me/Documents/work/report", 4, "/Users/me/Documents/work/report"},
      {"/Users/me/Documents/work/report", 0, "Users/…/report"},
      {"report", 1, "report"},
      {"", 1, ""},
      // "\\" is a byte of a name here, never a separator.
      {"/home/me/a\\b/c/d", 1, "home/…/d"},
      {"/home/me/a\\b/c/d", 3, "home/…/a\\b/c/d"},
      {"C:\\Users\\me", 0, "C:\\Users\\me"},
  };
  for (const auto& c : cases) EXPECT_EQ(shorten_path(c.path, c.k), c.shortened) << c.path << " k=" << c.k;
}

TEST(ActivityTexts, ClockTimeAndPanelWidth) {
  EXPECT_EQ(format_clock_time(0), "00:00");
  // The 59 seconds are dropped, not rounded up to 09:06.
  EXPECT_EQ(format_clock_time(9 * 3600 + 5 * 60 + 59), "09:05");
  // A first argument of 0 gives 374, and other widths are held within 300 to 760. The second
  // argument limits the result further: 400 leaves 320, which is 80 less, and 50 ends at 1 instead
  // of a negative width, so this limit wins over the minimum of 300.
  EXPECT_EQ(activity_panel_fit_of(0.0F, 2000.0F), 374.0F);
  EXPECT_EQ(activity_panel_fit_of(900.0F, 2000.0F), 760.0F);
  EXPECT_EQ(activity_panel_fit_of(200.0F, 2000.0F), 300.0F);
  EXPECT_EQ(activity_panel_fit_of(0.0F, 400.0F), 320.0F);
  EXPECT_EQ(activity_panel_fit_of(0.0F, 50.0F), 1.0F);
}

}  // namespace
}  // namespace quorin::ui
