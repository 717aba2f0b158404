#include "ui/window/input/pane_filter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window/window_event.h"
#include "store/keys/key_map.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/text_input/text_owners_stub.h"
#include "ui/views/file_view/tab_context.h"
#include "support/test_keys.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

using quorin::testing::press;

// A folder holding report.txt and notes.md.
struct TwoFiles : quorin::testing::TempDir {
  TwoFiles() {
    write("report.txt", "x");
    write("notes.md", "x");
  }
};

class PaneFilterTest : public ::testing::Test {
 protected:
  PaneFilterTest() {
    store::reset_key_map();
    focus_filter_box(ui);
  }
  PaneFilterKey send(const platform::KeyInput& key, std::uint32_t modifiers = 0) {
    return pane_filter_key(routing, key, modifiers, TextPasteboard{});
  }
  const Tab& tab() { return active_tab(focused_pane_ro(ui)); }

  TwoFiles dir;
  text::FontContext fonts = text::testing::pinned_fonts();
  ui::TabContext tabs;
  UiState ui = new_ui_state(tabs, dir.path().string(), {}, 800.0F);
  quorin::testing::TextOwnersStub owners;
  TextRouting routing{ui, owners, fonts, tabs};
};

// Keys edit the box and filter the list; Enter leaves the box with its
// filter, Escape empties it and shows everything again.
TEST_F(PaneFilterTest, EnterKeepsTheFilterAndEscapeClearsIt) {
  EXPECT_TRUE(send(press(KeyCode::KeyR, "r")).changed);
  EXPECT_TRUE(send(press(KeyCode::KeyE, "e")).changed);
  EXPECT_EQ(tab().rows.size(), 1u);
  EXPECT_TRUE(send(press(KeyCode::Enter)).changed);
  EXPECT_EQ(filter_focus_pane(ui), std::nullopt);
  EXPECT_EQ(tab().filter_text, "re");

  focus_filter_box(ui);
  EXPECT_EQ(tab().filter_field.caret, 2u);  // focusing puts the caret at the end
  EXPECT_TRUE(send(press(KeyCode::Escape)).changed);
  EXPECT_EQ(filter_focus_pane(ui), std::nullopt);
  EXPECT_EQ(tab().filter_field.text, "");
  EXPECT_EQ(tab().rows.size(), 2u);
  EXPECT_FALSE(clear_pane_filter(ui, tabs));
}

// The list moves stay list moves while the box has the keyboard; nothing
// works while the box composes.
TEST_F(PaneFilterTest, ListMovesPassAndACompositionTakesEveryKey) {
  EXPECT_EQ(send(press(KeyCode::ArrowDown)).action, store::Action::MoveFocusDown);
  text::set_preedit(active_tab(focused_pane(ui)).filter_field, "ni", fonts);
  const PaneFilterKey composing = send(press(KeyCode::Escape));
  EXPECT_FALSE(composing.changed || composing.action);
  EXPECT_EQ(filter_focus_pane(ui), 1u);
}

// Chords the box has no use for leave it, keeping its text, and run; the
// editing chords (even where a file command is bound to them) stay in the
// box.
TEST_F(PaneFilterTest, BoundChordsOutsideEditingLeaveTheBoxAndRun) {
  send(press(KeyCode::KeyR, "r"));
  const struct {
    KeyCode code;
    std::uint32_t modifiers;
    std::optional<store::Action> action;
  } cases[] = {
      {KeyCode::Tab, platform::kModControl, store::Action::NextTab},
      {KeyCode::KeyQ, platform::kModControl, store::Action::QuitApp},
      {KeyCode::KeyT, platform::kModControl, store::Action::NewTab},
      {KeyCode::KeyA, platform::kModControl, std::nullopt},          // selects the box's text
      {KeyCode::Backspace, platform::kModControl, std::nullopt},     // never sends files to the Trash
      {KeyCode::ArrowLeft, 0, std::nullopt},                         // moves the caret
  };
  for (const auto& c : cases) {
    focus_filter_box(ui);
    const PaneFilterKey outcome = send(press(c.code), c.modifiers);
    EXPECT_EQ(outcome.action, c.action) << static_cast<int>(c.code);
    EXPECT_EQ(filter_focus_pane(ui).has_value(), !c.action.has_value()) << static_cast<int>(c.code);
    if (c.action) {
      EXPECT_EQ(tab().filter_text, "r");
    }
  }
}

}  // namespace
}  // namespace quorin::ui
