#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_command.h"
#include "app/events/wake.h"
#include "app/fake_window_system.h"
#include "i18n/language.h"
#include "ops/jobs/activity_notice.h"
#include "ops/jobs/file_job_list.h"

namespace quorin::app {
namespace {

class Wake : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = i18n::current_language();
    i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  }
  void TearDown() override { i18n::set_language(previous); }
  i18n::Language previous;
};

TEST_F(Wake, AWakeShowsWaitingNoticesInTheFocusedWindowButNotBeforeAWindowExists) {
  testing::FakeLoop loop;
  App empty = testing::make_app({});
  ops::ActivityNotice cut;
  cut.kind = store::ActivityKind::cut;
  cut.succeeded = 1;
  ops::push_activity_notice(cut);
  handle_user_event(empty, loop, static_cast<std::uint8_t>(UserEvent::Wake));

  App app = testing::make_app({1, 2});
  app.windows[1]->focused = true;
  handle_user_event(app, loop, static_cast<std::uint8_t>(UserEvent::Wake));
  EXPECT_TRUE(app.windows[0]->ui.toasts.toasts.empty());
  ASSERT_EQ(app.windows[1]->ui.toasts.toasts.size(), 1u);
  EXPECT_EQ(app.windows[1]->ui.toasts.toasts[0].message, "Cut 1 item");
  EXPECT_GT(testing::fake_window(*app.windows[1]).redraws, 0);
}

// A wake only moves what came back onto the window's inbox; the loop's
// flush applies it and asks for the redraw, within its budget.
TEST(Intake, AWakeTakesResultsInWithoutDrawing) {
  // Changes and notices other tests left behind would redraw on their own.
  (void)ops::take_fs_changed();
  (void)ops::take_activity_notices();
  testing::FakeLoop loop;
  App app = testing::make_app({1, 2});
  // So do settings and colour schemes other tests changed: a first drain
  // takes them in.
  drain_pending(app, loop);
  app.windows[1]->ui.frame.loads.children->send(fs::ChildLoadResult{});
  app.windows[1]->ui.frame.loads.stats->send(fs::DirStatsMessage{});
  std::vector<int> before;
  for (auto& w : app.windows) before.push_back(testing::fake_window(*w).redraws);
  handle_user_event(app, loop, static_cast<std::uint8_t>(UserEvent::Wake));
  EXPECT_EQ(app.windows[1]->ui.frame.inbox.children.size(), 1u);
  EXPECT_EQ(app.windows[1]->ui.frame.inbox.stats.size(), 1u);
  EXPECT_EQ(app.windows[1]->ui.frame.loads.children->size(), 0u);
  EXPECT_EQ(testing::fake_window(*app.windows[0]).redraws, before[0]);
  EXPECT_EQ(testing::fake_window(*app.windows[1]).redraws, before[1]);
}

}  // namespace
}  // namespace quorin::app
