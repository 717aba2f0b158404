/*
 * Checks how a request to switch layouts is settled between two windows: one already showing the
 * layout gets focus, otherwise the asking window takes it on. Each step changes a window, the
 * command list or the library, then calls drain_pending, and only then reads titles, folders and
 * focus requests. The layout library is shared by the process, so the fixture resets it before and
 * after.
 */
#include <gtest/gtest.h>

#include "app/app_command.h"
#include "app/fake_window_system.h"
#include "fs/english_texts.h"
#include "store/layouts/shared_layouts.h"
#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/tab.h"
#include "ui/window/saved_layouts/active_layout.h"
#include "ui/window/state/ui_state_snapshot.h"

namespace quorin::app {
namespace {

using testing::FakeLoop;
using testing::fake_window;
using testing::make_app;

// Two windows on folders of their own and two saved layouts, Work and Play.
class LayoutSwitch : public ::testing::Test {
 protected:
  LayoutSwitch() {
    store::reset_all_settings_for_tests();
    store::reset_layouts_for_tests();
    for (auto& w : app.windows) {
      w->ui = ui::new_ui_state(app.tab_context, dir.mkdir(std::to_string(w->window->id())).string(), [] {}, 800);
      *w->ui.sidebar = ui::new_sidebar(app.fonts);
    }
    // Saved once both windows have their folders: window 1's becomes layout 0, window 2's layout
    // 1. The commands below pick layouts by these positions.
    store::change_layouts([&](store::LayoutLibrary& library) {
      store::add_layout(library, "Work", ui::window_snapshot(app.windows[0]->ui));
      store::add_layout(library, "Play", ui::window_snapshot(app.windows[1]->ui));
    });
  }
  ~LayoutSwitch() override { store::reset_layouts_for_tests(); }

  std::string shown(std::size_t window) {
    const ui::UiState& ui = app.windows[window]->ui;
    return ui::active_tab(ui::focused_pane_ro(ui)).location;
  }

  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  App app = make_app({1, 2});
  FakeLoop loop;
};

TEST_F(LayoutSwitch, TheWindowShowingTheLayoutIsRaisedElseTheAskerSwitches) {
  ui::set_active_layout(app.windows[1]->ui, store::layout_id_at(0));
  drain_pending(app, loop);
  EXPECT_EQ(fake_window(*app.windows[1]).title, "Work — quorin");
  EXPECT_EQ(fake_window(*app.windows[0]).title, "");  // never changed from the first title

  const std::string before = shown(0);
  // Window 1 asks for Work, which window 2 shows, so window 1 keeps its folder and gains no
  // layout.
  app.commands = {cmd::SwitchLayout{1, 0}};
  drain_pending(app, loop);
  EXPECT_EQ(fake_window(*app.windows[1]).focus_requests, 1);
  EXPECT_EQ(shown(0), before);
  EXPECT_FALSE(app.windows[0]->ui.active_layout);

  // No window shows Play, so window 1 moves to the folder saved from window 2. Position 7 and
  // window 99 do not exist, and those two commands must not disturb that result.
  app.commands = {cmd::SwitchLayout{1, 1}, cmd::SwitchLayout{1, 7}, cmd::SwitchLayout{99, 0}};
  drain_pending(app, loop);
  EXPECT_EQ(app.windows[0]->ui.active_layout, store::layout_id_at(1));
  EXPECT_EQ(shown(0), (dir.path() / "2").string());
  EXPECT_EQ(fake_window(*app.windows[0]).title, "Play — quorin");

  // A rename in the library retitles the window at the next drain.
  store::change_layouts([](store::LayoutLibrary& library) {
    library.entries[1].name = "Games";
    ++library.revision;
  });
  drain_pending(app, loop);
  EXPECT_EQ(fake_window(*app.windows[0]).title, "Games — quorin");
}

}  // namespace
}  // namespace quorin::app
