/*
 * Follows the sidebar filter from typed text to an opened hit. An edit stores the query and sets a
 * due time, run_filter_debounce starts the window's name search once that time has come, and
 * take_search_results moves what was found into the filter's hit list. The debounce takes its time
 * as an argument, so it is tested without waiting, while the search runs on its own and has to be
 * polled. Hits therefore appear after those steps have run in that order.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/actions/search_mode_action.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;
using fs::SearchMode;

class SidebarFilterTest : public quorin::testing::UiWindowTest {
 protected:
  // "Reports" and "report.txt" both match "repo" because case is ignored, and the one-byte content
  // is what the size check relies on.
  SidebarFilterTest() {
    store::everything_search.set(false);
    dir.mkdir("Reports");
    dir.write("report.txt", "r");
    open_window(dir.path().string());
    ui.sidebar->filter.field = text::new_text_field(fonts);
  }
  SidebarFilter& filter() { return ui.sidebar->filter; }
  // Text goes in at the caret, so successive calls append: "rep" and then "o" make "repo". The
  // time defaults to the clock's epoch, from which the tests count their due times.
  void type(std::string_view text, FilterInstant at = FilterInstant{}) {
    focus_sidebar_filter(ui);
    sidebar_filter_insert(*ui.sidebar, text, fonts, at);
  }
  // Waits for the running search to finish and takes its hits.
  void take_all_hits() {
    // Gives the search up to 2000 rounds of 5 ms, about ten seconds, before the assertion fails. A
    // failed ASSERT leaves just this helper; the calling test goes on.
    for (int i = 0; i < 2000 && !ui.name_search.done(); ++i) {
      ui.name_search.take_messages();
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(ui.name_search.done());
    take_search_results(ui.sidebar->filter, ui.name_search, fonts);
  }
  std::string path(std::string_view name) const { return (dir.path() / name).string(); }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(SidebarFilterTest, SearchStartsTwoHundredMillisecondsAfterTheLastEdit) {
  const FilterInstant t0{};
  type("rep", t0);
  EXPECT_EQ(filter().query, "rep");
  EXPECT_EQ(filter_search_due(filter()), t0 + 200ms);
  type("o", t0 + 150ms);  // restarts the wait
  // The edit at 150 ms moves the due time to 150 + 200 = 350 ms, so 349 is still too early and 350
  // starts the search.
  EXPECT_FALSE(run_filter_debounce(ui, t0 + 349ms));
  EXPECT_TRUE(run_filter_debounce(ui, t0 + 350ms));
  EXPECT_FALSE(filter_search_due(filter()));
  EXPECT_EQ(ui.name_search.query(), "repo");
  take_all_hits();
  ASSERT_EQ(filter().hit_count, 2u);
  EXPECT_FALSE(filter().search_running);
  std::vector<std::string> labels;
  for (const SidebarFilterHit& hit : filter().hits) {
    ASSERT_TRUE(hit.label && hit.icon);
    labels.push_back(text::layout_text(*hit.label) + (hit.is_folder ? "/" : ""));
    // The facts its tooltip tells come along.
    EXPECT_TRUE(hit.modified) << hit.path;
    if (!hit.is_folder) {
      EXPECT_EQ(hit.size, 1u);
    }
  }
  // Sorted, so the test does not depend on the order in which hits arrive. Capitals sort before
  // small letters, which puts "Reports/" first.
  std::ranges::sort(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"Reports/", "report.txt"}));
  EXPECT_FALSE(take_search_results(ui.sidebar->filter, ui.name_search, fonts));  // nothing new
}

TEST_F(SidebarFilterTest, ModesToggleAgainstPlainAndRestartASearchOnlyWhenChanged) {
  struct Case {
    SearchMode current, asked, result;
  };
  for (const Case c : std::vector<Case>{{SearchMode::Plain, SearchMode::Wildcard, SearchMode::Wildcard},
                                        {SearchMode::Wildcard, SearchMode::Wildcard, SearchMode::Plain},
                                        {SearchMode::Wildcard, SearchMode::Regex, SearchMode::Regex},
                                        {SearchMode::Regex, SearchMode::Regex, SearchMode::Plain}}) {
    // Asking for the mode that is already on switches back to Plain; asking for another one
    // switches to it.
    EXPECT_EQ(toggled_search_mode(c.current, c.asked), c.result);
  }

  // The unclosed bracket is ordinary text in Plain mode but an invalid regular expression.
  type("rep[");
  const std::uint64_t generation = store::settings_generation();
  EXPECT_FALSE(set_search_mode(ui, ctx, SearchMode::Plain));  // unchanged: no restart, nothing dirty
  EXPECT_EQ(store::settings_generation(), generation);
  // Still empty, because the debounce has not run and an unchanged mode starts nothing.
  EXPECT_EQ(ui.name_search.query(), "");

  // A changed mode searches the filter's text again at once: here an
  // invalid expression, which leaves no hits and no running search.
  EXPECT_TRUE(set_search_mode(ui, ctx, SearchMode::Regex));
  EXPECT_NE(store::settings_generation(), generation);
  EXPECT_TRUE(filter().invalid_pattern);
  EXPECT_FALSE(filter().search_running);
  EXPECT_TRUE(set_search_mode(ui, ctx, SearchMode::Plain));
  EXPECT_EQ(ui.name_search.query(), "rep[");
  EXPECT_FALSE(filter().invalid_pattern);
  EXPECT_TRUE(filter().search_running);
}

TEST_F(SidebarFilterTest, FocusOpensTheSidebarAndClearResetsEverything) {
  ui.sidebar->focus.open = false;
  set_filter_focus_pane(ui, true, ui.focused_pane_id);
  focus_sidebar_filter(ui);
  EXPECT_TRUE(ui.sidebar->focus.open);
  EXPECT_TRUE(filter().focused);
  // Focusing the sidebar's filter takes the focus away from the pane's filter.
  EXPECT_FALSE(filter_focus_pane(ui));

  type("report");
  // One second is well past the 200 ms wait, so the search starts here.
  run_filter_debounce(ui, FilterInstant{} + 1s);
  take_all_hits();
  // Set by hand, so that the clear has values other than the defaults to reset.
  filter().hit_scroll = 40;
  filter().index_answered = true;
  ui.sidebar->focus.focus = SidebarFocusEntry{.kind = SidebarFocusEntry::Kind::FilterHit};
  EXPECT_TRUE(clear_sidebar_filter(*ui.sidebar, ui.name_search, fonts));
  EXPECT_EQ(filter().field.text, "");
  EXPECT_EQ(filter().query, "");
  EXPECT_EQ(filter().hit_count, 0u);
  EXPECT_TRUE(filter().hits.empty());
  EXPECT_EQ(filter().hit_scroll, 0);
  EXPECT_FALSE(filter().focused || filter().search_running || filter().index_answered || filter().invalid_pattern);
  EXPECT_FALSE(ui.sidebar->focus.focus);
  EXPECT_FALSE(ui.name_search.searching());
  // Nothing left to clear.
  EXPECT_FALSE(clear_sidebar_filter(*ui.sidebar, ui.name_search, fonts));
}

TEST(FilterHitTarget, FoldersOpenThemselvesAndEverythingElseItsParent) {
  // The field parent asks for the enclosing folder even when the hit is a folder; is_parent is the
  // expected answer to whether the target is that enclosing folder. A trailing slash is ignored,
  // so "/home/u/Reports/" leads to "/home/u". "/" has no parent and "loose" no folder part, so
  // neither has a target.
  struct Case {
    std::string_view path;
    bool folder, parent;
    std::optional<std::string> opens;
    bool is_parent;
  };
  for (const Case& c : std::vector<Case>{{"/home/u/Reports", true, false, "/home/u/Reports", false},
                                         {"/home/u/Reports", true, true, "/home/u", true},
                                         {"/home/u/report.txt", false, false, "/home/u", true},
                                         {"/top.txt", false, false, "/", true},
                                         {"/home/u/Reports/", true, true, "/home/u", true},
                                         {"/", true, true, std::nullopt, false},
                                         {"loose", false, false, std::nullopt, false}}) {
    const auto target = filter_hit_target(c.path, c.folder, c.parent);
    EXPECT_EQ(target ? std::optional(target->folder) : std::nullopt, c.opens) << c.path;
    if (target) {
      EXPECT_EQ(target->is_parent, c.is_parent) << c.path;
    }
  }
}

TEST_F(SidebarFilterTest, OpeningAHitNavigatesInPlaceOrInANewTab) {
  // The hits are filled in by hand, so no search is needed.
  filter().hits = {{.path = path("Reports"), .is_folder = true}, {.path = path("Reports/inner.txt")}};
  dir.write("Reports/inner.txt", "i");
  Pane& pane = focused_pane(ui);
  EXPECT_TRUE(open_filter_hit(ui, ctx, 0, TabOpenMode::InPlace, false));
  EXPECT_EQ(active_tab(pane).location, path("Reports"));
  EXPECT_EQ(pane.tabs.size(), 1u);
  // The parent is shown already: nothing opens, the cursor still goes to
  // the hit.
  EXPECT_FALSE(open_filter_hit(ui, ctx, 1, TabOpenMode::InPlace, false));
  // Asking for the parent of "Reports" opens the test folder itself in a second tab, which becomes
  // the active one.
  EXPECT_TRUE(open_filter_hit(ui, ctx, 0, TabOpenMode::Activated, true));
  EXPECT_EQ(pane.tabs.size(), 2u);
  EXPECT_EQ(active_tab(pane).location, dir.path().string());
  // Index 7 is past the two hits, so nothing opens.
  EXPECT_FALSE(open_filter_hit(ui, ctx, 7, TabOpenMode::InPlace, false));
}

}  // namespace
}  // namespace quorin::ui
