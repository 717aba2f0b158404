/*
 * Runs settings resets through the app's event handler, with a fake loop and a fake window system,
 * and checks the toasts they raise and what their Undo button does. Each test changes a setting,
 * takes a snapshot, puts the default back and commits the snapshot; a Wake event then brings the
 * notice to the window as a toast. The Undo is pressed with mouse input at the button's laid-out
 * place. Settings, activity log and pending notices outlive a test, so the fixture clears them
 * before and after each one.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/actions/app_window_host.h"
#include "app/events/wake.h"
#include "app/fake_window_system.h"
#include "i18n/language.h"
#include "ops/jobs/activity_notice.h"
#include "ops/jobs/settings_reset_record.h"
#include "store/activity/activity_log.h"
#include "store/activity/activity_retain.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/display_scale.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"
#include "text/font_context.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "ui/overlays/palette/pages/view_config/view_config_page.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/palette_services/palette_openers.h"

namespace quorin::app {
namespace {

class SettingsResetToast : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = i18n::current_language();
    // The tests compare English toast texts, so the language is fixed here and the earlier one is
    // put back in TearDown.
    i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
    reset();
  }
  void TearDown() override {
    reset();
    i18n::set_language(previous_);
  }
  static void reset() {
    store::reset_all_settings_for_tests();
    store::reset_activity_log_for_tests();
    store::set_activity_retain(2);
    (void)ops::take_activity_notices();
  }

  // The appearance page moves the font size back to 14 and records it.
  void reset_font_size_from(float size) {
    store::font_size.set(size);
    // The snapshot must be taken between the two sets: from 18 it holds 18, which is what Undo
    // brings back. Taken after the second set it would hold 14, and Undo would change nothing.
    store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::Look);
    store::font_size.set(14.0f);
    ASSERT_TRUE(ops::commit_settings_reset(std::move(before)));
    handle_user_event(app, loop, static_cast<std::uint8_t>(UserEvent::Wake));
  }

  // Presses the button of the toast at `index`.
  void press_button(std::size_t index) {
    AppWindow& w = *app.windows.front();
    auto fonts = text::FontContext::create();
    ASSERT_TRUE(fonts) << fonts.error();
    // The texts are shaped before the button's place is asked for, and the window size is turned
    // into logical units, the ones the pointer position uses too.
    ui::shape_toasts(w.ui.toasts, *fonts);
    const auto [lw, lh] = store::to_logical_size(w.width, w.height);
    const auto [b0, b1] =
        ui::toast_button_rects(w.ui.toasts, index, static_cast<float>(lw), static_cast<float>(lh));
    // The second button is preferred, the place where a reset's Undo sits; the first is used only
    // when there is no second.
    const std::optional<ui::Rect> rect = b1 ? b1 : b0;
    ASSERT_TRUE(rect);
    w.ui.pointer_x = rect->x + rect->width / 2;
    w.ui.pointer_y = rect->y + rect->height / 2;
    AppWindowHost host(app, w);
    // Both press and release are sent, with the pointer already set by hand to the button's
    // middle, as no move event comes before them.
    ui::window_mouse_input(host.context(), platform::ev::MouseInput{.button = 0, .pressed = true});
    ui::window_mouse_input(host.context(), platform::ev::MouseInput{.button = 0, .pressed = false});
  }

  // A reference to the window's own list, so a test that edits a toast through it changes what
  // press_button lays out and presses.
  std::vector<ui::Toast>& toasts() { return app.windows.front()->ui.toasts.toasts; }

  i18n::Language previous_;
  testing::FakeLoop loop;
  App app = testing::make_app({1});
};

TEST_F(SettingsResetToast, OnlyTheNewestResetOffersUndoAndItsButtonPutsThePageBack) {
  reset_font_size_from(18.0f);
  ASSERT_EQ(toasts().size(), 1u);
  EXPECT_EQ(toasts()[0].message, "Defaults restored: Appearance");
  ASSERT_TRUE(toasts()[0].button1);
  EXPECT_EQ(toasts()[0].button1->action, 6);
  EXPECT_EQ(toasts()[0].button1->label, "Undo");

  reset_font_size_from(20.0f);
  ASSERT_EQ(toasts().size(), 2u);
  EXPECT_FALSE(toasts()[0].button0 || toasts()[0].button1) << "the first reset's snapshot is gone";
  ASSERT_TRUE(toasts()[1].button1);

  // Toasts run oldest first, so index 1 is the reset from 20; the activity log runs newest first,
  // so its front is that same reset. The size goes 18, 14, 20, 14 and then back to 20, not to 18.
  press_button(1);
  EXPECT_EQ(store::font_size(), 20.0f);
  EXPECT_TRUE(store::activity_entries().front().undone);
  EXPECT_FALSE(store::activity_entries().back().undone);
}

TEST_F(SettingsResetToast, AStaleButtonStillShownDoesNothing) {
  reset_font_size_from(18.0f);
  reset_font_size_from(20.0f);
  // A toast still showing the first reset's Undo, as one drawn before the
  // newer reset's notice came would.
  ASSERT_EQ(toasts().size(), 2u);
  // The log's back is the older entry, the reset from 18, and the button carries that entry's id
  // with the action number a real Undo has.
  toasts()[0].button1 = ui::ToastButton{6, "Undo", store::activity_entries().back().id};
  toasts()[0].shapes.reset();
  press_button(0);
  // Neither 18 nor 20 comes back: the press finds an id whose snapshot the newer reset replaced.
  EXPECT_EQ(store::font_size(), 14.0f);
  EXPECT_FALSE(store::activity_entries().back().undone);
}

// With the View Configuration page open in the window, the Undo of its
// reset shows the zoom levels it put back on that page at once.
TEST_F(SettingsResetToast, UndoShowsThePutBackValuesOnTheOpenPage) {
  // Five levels against the three built-in ones, so the row count alone tells which set the page
  // shows.
  const std::vector<std::uint16_t> mine{50, 75, 100, 150, 200};
  ASSERT_TRUE(store::set_view_levels(store::ViewLevelKind::Gallery, mine));
  store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::ViewLevels);
  store::reset_view_levels();
  ASSERT_TRUE(ops::commit_settings_reset(std::move(before)));
  handle_user_event(app, loop, static_cast<std::uint8_t>(UserEvent::Wake));
  ASSERT_EQ(toasts().size(), 1u);

  AppWindow& w = *app.windows.front();
  AppWindowHost host(app, w);
  ui::open_palette_page(w.ui, host.context().fonts, host.context().tabs, ui::SettingsPage::view_configuration);
  const auto gallery_levels = [&] {
    // The page is looked up afresh on each call, so the count after the Undo comes from the page
    // as it then stands. A missing page fails the check and counts as 0 instead of being read.
    const ui::ViewConfigPage* page = ui::palette_of(w.ui.palette_state).page<ui::ViewConfigPage>();
    EXPECT_NE(page, nullptr);
    if (page == nullptr) return std::size_t{0};
    return static_cast<std::size_t>(std::ranges::count_if(page->rows, [](const ui::ViewConfigRow& row) {
      return row.kind == ui::ViewConfigRow::kLevel && row.mode == store::ViewLevelKind::Gallery;
    }));
  };
  EXPECT_EQ(gallery_levels(), 3u) << "the built-in levels";

  press_button(0);
  EXPECT_EQ(store::view_levels(store::ViewLevelKind::Gallery), mine);
  EXPECT_EQ(gallery_levels(), mine.size()) << "the page shows the levels put back";
  store::reset_view_levels();
}

}  // namespace
}  // namespace quorin::app
