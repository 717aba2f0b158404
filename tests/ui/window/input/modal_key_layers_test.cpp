/*
 * Sends keys to a hosted window through handle_window_key, then checks the returned consumer and
 * the state the key left behind. Each test first brings the window into a waiting state, by an
 * opener or by setting the fields directly. The tag store lies outside the window, so the fixture
 * resets it before and after each test.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "store/tags/shared_tags.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/overlays/menus/row_menu_openers.h"
#include "ui/window/drag/file_drop.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

platform::KeyInput key(KeyCode code, std::string text = {}) {
  platform::KeyInput k;
  // Text is set only when given, so a modifier or Escape arrives as a key that types nothing.
  k.physical_key = platform::PhysicalKey::of(code);
  if (!text.empty()) k.text = std::move(text);
  return k;
}

// Layers that wait on the user (the copy-or-move question of a drop, a
// menu whose items are still coming, a sidebar row menu) take their keys
// through the window's own key routing.
class ModalKeyLayers : public quorin::testing::HostedWindowTest {
 protected:
  ModalKeyLayers() {
    store::reset_tag_store_for_tests();
    dir.write("a/f1", "x");
    open_window(at("a"));
  }
  ~ModalKeyLayers() override { store::reset_tag_store_for_tests(); }

  KeyConsumer press(const platform::KeyInput& k) { return handle_window_key(window(), k); }
};

TEST_F(ModalKeyLayers, AnyKeyButAModifierCancelsTheDropQuestionAndRemovesItsStaging) {
  dir.write("staging/promised.txt", "x");
  // The staging folder is a real one on disk, so the last check proves that cancelling deletes it
  // and the file in it, not just the pending state.
  ask_drop_confirmation(ui, PendingDrop{.items = {at("staging/promised.txt")}, .target = {}, .staging_folder = at("staging")},
                        100, 100, true);
  EXPECT_EQ(press(key(KeyCode::ShiftLeft)), KeyConsumer::DropQuestion);
  EXPECT_TRUE(ui.small_menus.drop_confirm.open) << "a modifier alone is no answer";
  EXPECT_EQ(press(key(KeyCode::KeyX, "x")), KeyConsumer::DropQuestion);
  EXPECT_FALSE(ui.small_menus.drop_confirm.open);
  EXPECT_FALSE(ui.drag_in.pending_drop);
  EXPECT_FALSE(std::filesystem::exists(at("staging")));
}

TEST_F(ModalKeyLayers, EscapeCancelsAMenuStillWaitingForItsItemsAndLettersTypeNothing) {
  ui.context_menu.open = true;
  ui.context_menu.loading = true;
  // The modifier is consumed, so it reaches nothing below, yet it leaves the menu waiting.
  EXPECT_EQ(press(key(KeyCode::ShiftLeft)), KeyConsumer::PendingContextMenu);
  EXPECT_TRUE(ui.context_menu.open);
  EXPECT_EQ(press(key(KeyCode::Escape)), KeyConsumer::PendingContextMenu);
  EXPECT_FALSE(ui.context_menu.open);
  EXPECT_FALSE(ui.context_menu.loading);
}

TEST_F(ModalKeyLayers, ALetterPicksTheSidebarRowMenuEntryWithThatAccelerator) {
  store::change_tags([](store::TagStore& t) {
    // The store is replaced whole, but its revision moves on instead of starting afresh: from 7 it
    // is set to 8 before the tag is created.
    const std::uint64_t revision = t.revision;
    t = store::TagStore{};
    t.revision = revision + 1;
    store::create_tag(t, "Work", {});
  });
  Sidebar& s = *ui.sidebar;
  s = new_sidebar(fonts);
  refresh_tag_rows(s, fonts);
  // Row 0 is "Work", the only tag in the new store. The rows have to be refreshed first, as the
  // menu opens on one of them.
  ASSERT_TRUE(open_tag_menu(s, 0, fonts));
  const auto rename = std::ranges::find(s.tag_menu->entries, std::string_view("rename"), &SidebarMenuEntry::key);
  ASSERT_NE(rename, s.tag_menu->entries.end());
  ASSERT_TRUE(rename->letter.has_value());
  // The two range checks make the arithmetic below valid. A letter r gives 17 steps from a, hence
  // KeyA + 17, which relies on the letter codes being consecutive.
  ASSERT_GE(*rename->letter, U'a');
  ASSERT_LE(*rename->letter, U'z');
  const std::string letter(1, static_cast<char>(*rename->letter));
  const auto code = static_cast<KeyCode>(static_cast<int>(KeyCode::KeyA) + (letter[0] - 'a'));

  EXPECT_EQ(press(key(code, letter)), KeyConsumer::SidebarMenuAccelerator);
  EXPECT_FALSE(s.tag_menu);
  EXPECT_TRUE(s.tag_rename) << "the rename entry ran";
}

}  // namespace
}  // namespace quorin::ui
