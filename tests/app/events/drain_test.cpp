/*
 * Exercises drain_pending, which works through the App's queued commands and notices changes in
 * shared state, such as file jobs, relayout requests and the theme, then passes them on to the
 * windows. It returns true once the loop has been told to exit. The tests call it by hand on fake
 * windows, one call standing for one turn of the event loop, and compare window lists and redraw
 * counts around the calls.
 */
#include <gtest/gtest.h>

#include "app/app_command.h"
#include "app/fake_window_system.h"
#include "fs/english_texts.h"
#include "ops/jobs/file_job_list.h"
#include "store/settings/settings_reset.h"
#include "store/themes/theme_settings.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/palette_values.h"

namespace quorin::app {
namespace {

using testing::FakeLoop;
using testing::make_app;

std::vector<platform::WindowId> window_ids(const App& app) {
  std::vector<platform::WindowId> ids;
  for (const auto& w : app.windows) ids.push_back(w->window->id());
  return ids;
}

TEST(Drain, CloseWindowsOfDifferentWindowsInOneDrainAllCloseAndAClosedOneIsIgnored) {
  App app = make_app({1, 2, 3});
  FakeLoop loop;
  // Window 3 is already gone when its second CloseWindow comes up, so that command must pass
  // without effect and without stopping the drain.
  app.commands = {cmd::CloseWindow{3}, cmd::CloseWindow{1}, cmd::CloseWindow{3}};
  EXPECT_FALSE(drain_pending(app, loop));
  EXPECT_EQ(window_ids(app), (std::vector<platform::WindowId>{2}));
  EXPECT_FALSE(loop.exited);
  EXPECT_TRUE(app.commands.empty());
}

TEST(Drain, ClosingTheLastTwoWindowsEndsTheLoopAndDropsWhatWasQueuedBehind) {
  App app = make_app({1, 2});
  FakeLoop loop;
  // Closing 1 leaves window 2 as the last one, so closing 2 ends the loop instead of removing it.
  // A NewWindow still carried out after that would show up as an extra id below.
  app.commands = {cmd::CloseWindow{1}, cmd::CloseWindow{2}, cmd::NewWindow{}, cmd::QuitApp{}};
  EXPECT_TRUE(drain_pending(app, loop));
  EXPECT_TRUE(loop.exited);
  // The last window stays for the session the exit sequence writes.
  EXPECT_EQ(window_ids(app), (std::vector<platform::WindowId>{2}));
}

TEST(Drain, RelaunchEndsTheLoopButStartsNothingYet) {
  App app = make_app({1});
  FakeLoop loop;
  app.commands = {cmd::RelaunchUpdated{}};
  EXPECT_TRUE(drain_pending(app, loop));
  EXPECT_TRUE(loop.exited);
  EXPECT_TRUE(app.relaunch_after_exit);
}

TEST(Drain, AChangedFileJobListRedrawsEveryWindowOnce) {
  App app = make_app({1, 2});
  FakeLoop loop;
  // The first drain settles what a new App still owes its windows, so the counts taken next are a
  // steady baseline.
  drain_pending(app, loop);
  const auto redraws = [&] {
    std::vector<int> counts;
    for (auto& w : app.windows) counts.push_back(testing::fake_window(*w).redraws);
    return counts;
  };
  const std::vector<int> before = redraws();
  drain_pending(app, loop);
  EXPECT_EQ(redraws(), before);
  // Two changes before one drain must cost each window a single redraw, not two.
  ops::bump_file_job_generation();
  ops::bump_file_job_generation();
  drain_pending(app, loop);
  EXPECT_EQ(redraws(), (std::vector<int>{before[0] + 1, before[1] + 1}));
}

TEST(Drain, OneWindowsRequestsForTheOthersAreCarriedOutPerIteration) {
  App app = make_app({1, 2, 3});
  FakeLoop loop;
  ui::request_relayout_elsewhere(app.windows[1]->ui.frame.relayout_elsewhere, ui::RelayoutKind::Views, 1.0F);
  ui::request_relayout_elsewhere(app.windows[2]->ui.frame.relayout_elsewhere, ui::RelayoutKind::Listings, 1.0F);
  const int before = testing::fake_window(*app.windows[0]).redraws;
  // One drain serves the requests of window index 1 only; those of index 2 stay queued until the
  // next call.
  drain_pending(app, loop);
  EXPECT_TRUE(app.windows[1]->ui.frame.relayout_elsewhere.empty());
  EXPECT_FALSE(app.windows[2]->ui.frame.relayout_elsewhere.empty());
  EXPECT_GT(testing::fake_window(*app.windows[0]).redraws, before);
  drain_pending(app, loop);
  EXPECT_TRUE(app.windows[2]->ui.frame.relayout_elsewhere.empty());
}

// A colour scheme that changes with no setting changing along (the
// system's light or dark mode) still renames the scheme rows of every
// window's settings view, and closes a scheme list left open there.
TEST(Drain, AChangedColourSchemeRenamesTheSchemeRowsOfEverySettingsView) {
  // The row labels compared below are English texts, and the settings are global to the process,
  // hence the reset before and after.
  quorin::testing::EnglishTexts english;
  store::reset_all_settings_for_tests();
  store::theme_follow_system.set(false);
  store::set_theme(store::PaletteKind::dark);
  App app = make_app({1, 2});
  FakeLoop loop;
  // Draining once under the dark scheme first means the later drain meets only the switch to gray.
  drain_pending(app, loop);
  ui::PaletteState& palette = ui::palette_of(app.windows[1]->ui.palette_state);
  ui::shape_palette_values(palette, app.fonts);
  ASSERT_EQ(palette.values.choice_values[2].text, "Dark 1");
  // Stands for a choice list left open; the drain must put it back to kNoChoicePopup.
  palette.choice.kind = 2;

  store::set_theme(store::PaletteKind::gray);
  drain_pending(app, loop);
  EXPECT_EQ(palette.values.choice_values[2].text, "Gray");
  EXPECT_EQ(palette.choice.kind, ui::kNoChoicePopup);
  store::reset_all_settings_for_tests();
}

}  // namespace
}  // namespace quorin::app
