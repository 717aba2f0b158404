/*
 * Resets the settings around each test and gives short ways to the window's state.
 */
#include "support/ui_window_fixture.h"

#include <utility>

#include "store/settings/settings_reset.h"

namespace quorin::testing {

// The members are built before this body runs, and the destructor's reset runs before they are
// destroyed.
UiWindowTest::UiWindowTest() { store::reset_all_settings_for_tests(); }

UiWindowTest::~UiWindowTest() { store::reset_all_settings_for_tests(); }

std::string UiWindowTest::at(std::string_view relative) const { return (dir.path() / relative).string(); }

void UiWindowTest::open_window(std::string_view start, float width, std::function<void()> wake) {
  ui = ui::new_ui_state(ctx, start, std::move(wake), width);
}

ui::Pane& UiWindowTest::pane() { return ui::focused_pane(ui); }

ui::Tab& UiWindowTest::tab() { return ui::active_tab(pane()); }

}  // namespace quorin::testing
