/*
 * Drives the layout template dialog by keys, tile presses and picked folders, then reads back the
 * panes and the stored layouts that result. open() opens the window on folder a and then the
 * dialog, after which key() and press_tile() feed its handlers. Layouts are kept in a store
 * outside the window, which the fixture resets around a test, and double-clicks are timed by a
 * fake clock that moves only when a test advances it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"
#include "store/layouts/shared_layouts.h"
#include "support/test_keys.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/actions/layout_template_actions.h"
#include "ui/window/frame/window_texts.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

class LayoutTemplateActions : public quorin::testing::UiWindowTest {
 protected:
  LayoutTemplateActions() {
    store::reset_layouts_for_tests();
    dir.mkdir("a");
    dir.mkdir("b");
    ui.pointer.timing.clock = &clock;
    // A fixed half second keeps the double-click limit independent of the desktop's setting:
    // presses 200 ms apart make a pair, presses 1 s apart do not.
    ui.pointer.timing.system_interval = [] { return std::optional<double>(0.5); };
  }
  ~LayoutTemplateActions() override { store::reset_layouts_for_tests(); }

  void open() {
    UiWindowTest::open_window(at("a"));
    shape_all_ui_texts(ui, fonts);
    // Set again once the window is open, so the presses that follow use the fake clock and the
    // fixed interval whatever opening did to the pointer state.
    ui.pointer.timing.clock = &clock;
    ui.pointer.timing.system_interval = [] { return std::optional<double>(0.5); };
    open_layout_template_dialog(ui, fonts);
  }
  std::vector<std::string> pane_locations() const {
    std::vector<std::string> out;
    walk_panes(ui.pane_root, [&](const Pane& pane) { out.push_back(active_tab(pane).location); });
    return out;
  }
  // The saved layouts' names; the scene the window left sits in the
  // unnamed slot, whose name is empty.
  std::vector<std::string> layout_names() const {
    // The names are copied out inside the callback, so the result does not refer to the library
    // after the read ends.
    return store::read_layouts([](const store::LayoutLibrary& library) {
      std::vector<std::string> names;
      for (const store::LayoutEntry& e : library.entries) names.push_back(e.name);
      return names;
    });
  }
  // A failed ASSERT in here ends this helper only; the calling test runs on.
  void press_tile(std::size_t k) {
    // The rectangle and the press must use the same 1280 by 800 window size, or the point could
    // miss tile k. Two pixels in from the corner lies inside the tile.
    const Rect r = template_shape_tile_rect(ui.layout_template_dialog, 1280, 800, k);
    ASSERT_TRUE(layout_template_press(ui, fonts, ctx, ui.pointer.timing, 1280, 800, r.x + 2, r.y + 2));
  }
  void key(KeyCode code, std::uint32_t modifiers = 0) {
    layout_template_key(ui, fonts, ctx, quorin::testing::press(code), modifiers);
  }

  base::FakeClock clock;
  text::FontContext fonts = text::testing::pinned_fonts();
};

// One pane opens the single-pane shape with that pane's folder in slot 1;
// Right eight times and Return make the grid from it.
TEST_F(LayoutTemplateActions, KeysMakeTheGridFromTheOpenedFolders) {
  open();
  const LayoutTemplateDialog& d = ui.layout_template_dialog;
  ASSERT_TRUE(d.open);
  EXPECT_EQ(d.preset, 0U);
  EXPECT_EQ(d.folders[0], at("a"));
  for (int i = 0; i < 8; ++i) key(KeyCode::ArrowRight);
  EXPECT_EQ(d.preset, 8U);
  // The pane index starts at 0, so Tab gives 1, the first Shift+Tab gives 0 again and the second
  // wraps to 3, the last of the four panes.
  key(KeyCode::Tab);
  key(KeyCode::Tab, platform::kModShift);
  key(KeyCode::Tab, platform::kModShift);
  EXPECT_EQ(d.pane, 3U) << "Shift+Tab wraps to the last pane";
  key(KeyCode::Enter);
  EXPECT_FALSE(d.open);
  // Only slot 0 got a folder from the window, so the three slots left empty are expected to open
  // on the home folder.
  const std::vector<std::string> home(3, fs::home_dir().value_or(""));
  EXPECT_EQ(pane_locations(), (std::vector<std::string>{at("a"), home[0], home[1], home[2]}));
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"Four panes · grid", ""}));
  ASSERT_TRUE(ui.active_layout);
  EXPECT_TRUE(store::layouts_dirty());
  ASSERT_TRUE(ui.sidebar->layout_rename) << "the new layout's name is ready to edit";
  EXPECT_EQ(ui.sidebar->layout_rename->field.text, "Four panes · grid");
}

// A second press on a tile within the double-click interval creates at
// once; the second layout from the same shape is numbered.
TEST_F(LayoutTemplateActions, DoubleClickedTilesCreateNumberedLayouts) {
  // Both rounds share one layout store, so the second grid finds its name taken and gets the
  // suffix 2.
  for (int round = 0; round < 2; ++round) {
    open();
    press_tile(8);
    EXPECT_TRUE(ui.layout_template_dialog.open) << "one press only selects";
    clock.advance(std::chrono::milliseconds(200));
    press_tile(8);
    EXPECT_FALSE(ui.layout_template_dialog.open);
    // Five seconds is well past the half-second interval, so the next round's first press cannot
    // pair with this round's last one.
    clock.advance(std::chrono::seconds(5));
  }
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"Four panes · grid", "Four panes · grid 2", ""}));
  EXPECT_EQ(pane_locations().size(), 4U);

  // Two presses further apart than the interval only select.
  open();
  press_tile(2);
  clock.advance(std::chrono::seconds(1));
  press_tile(2);
  EXPECT_TRUE(ui.layout_template_dialog.open);
  EXPECT_EQ(ui.layout_template_dialog.preset, 2U);
}

// A pane's folder is picked through the folder picker titled after the
// pane; Backspace puts the home folder back; Escape closes and forgets.
TEST_F(LayoutTemplateActions, PickingAFolderForAPane) {
  open();
  key(KeyCode::ArrowRight);  // two side by side
  key(KeyCode::Tab);
  key(KeyCode::Space);
  ASSERT_TRUE(ui.folder_picker.open);
  ASSERT_TRUE(ui.folder_picker.texts);
  EXPECT_EQ(text::layout_text(ui.folder_picker.texts->title), "Pane 2");
  // Hands over the folder as if the picker had returned it. The first call fills the waiting
  // pane's slot and ends the wait, so the second returns false and folder b stays.
  EXPECT_TRUE(take_template_picked_folder(ui, fonts, at("b")));
  EXPECT_FALSE(take_template_picked_folder(ui, fonts, at("a"))) << "nothing waits any more";
  EXPECT_EQ(ui.layout_template_dialog.folders[1], at("b"));
  key(KeyCode::Backspace);
  // An empty slot means the home folder; a path for it is only filled in when the layout is made,
  // as the grid test shows.
  EXPECT_EQ(ui.layout_template_dialog.folders[1], std::nullopt);
  key(KeyCode::Escape);
  EXPECT_FALSE(ui.layout_template_dialog.open);
  // Slot 0 had held folder a since the dialog opened. Escape drops it too, and no layout is
  // stored, not even the unnamed one.
  EXPECT_EQ(ui.layout_template_dialog.folders[0], std::nullopt);
  EXPECT_TRUE(layout_names().empty());
}

// Locations are written straight into the active tab, without navigating, so only the mapping from
// pane to slot is tested. A sidebar section and a tag give an empty slot, a real folder gives its
// path, and the single pane makes a list of one.
TEST_F(LayoutTemplateActions, PaneFoldersSkipWhatIsNoFolder) {
  UiWindowTest::open_window(at("a"));
  const auto tags = fs::tag_location(1);
  active_tab(pane()).location = fs::sidebar_section_location(3);
  EXPECT_EQ(pane_folders_for_template(ui.pane_root), std::vector<TemplateFolder>{std::nullopt});
  active_tab(pane()).location = tags;
  EXPECT_EQ(pane_folders_for_template(ui.pane_root), std::vector<TemplateFolder>{std::nullopt});
  active_tab(pane()).location = at("b");
  EXPECT_EQ(pane_folders_for_template(ui.pane_root), std::vector<TemplateFolder>{at("b")});
}

}  // namespace
}  // namespace quorin::ui
