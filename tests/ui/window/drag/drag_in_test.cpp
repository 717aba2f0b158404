/*
 * Checks the decisions made for a drag coming into the window: which action applies, whether
 * source and target share a volume, which refusals are logged, which paths and URIs are accepted,
 * and how a drop is taken or cancelled. The functions are called directly on state built by hand,
 * with real files where the volume or the staging folder matters. A waiting drop sits in
 * DragInShared until it is taken, while the drag_in part of UiState holds the hover, the reasons
 * already logged and the pending drop.
 */
#include "ui/window/drag/drag_in.h"

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/window_event.h"
#include "support/temp_dir.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using A = DropAction;

// Leaves the forced and default actions at their initial values, so modifiers decide, and without
// them the volume and the setting.
DragInEvent with_modifiers(std::uint32_t modifiers) {
  DragInEvent event;
  event.flags = drag_in_flags(modifiers);
  return event;
}

TEST(DragInActionTest, ModifiersThenDefaultThenPlainSettingByVolume) {
  constexpr std::uint32_t kCtrl = platform::kModControl;
  constexpr std::uint32_t kShift = platform::kModShift;
  constexpr std::uint32_t kAlt = platform::kModOption;
  constexpr std::uint32_t kSuper = platform::kModCommand;
  // modifiers, same volume, plain setting (0 copy, 1 move, 2 confirm), expected
  const std::tuple<std::uint32_t, bool, std::uint8_t, A> cases[] = {
      {0, true, 0, A::Move},      {0, false, 0, A::Copy},     {0, true, 1, A::Move},
      {0, false, 1, A::Copy},     {0, true, 2, A::Ask},       {0, false, 2, A::Ask},
      {kCtrl, true, 2, A::Copy},  {kShift, false, 2, A::Move}, {kCtrl | kShift, true, 0, A::Link},
      {kSuper, true, 0, A::Link}, {kAlt, true, 0, A::Ask},     {kAlt | kCtrl, false, 0, A::Ask},
      {kSuper | kCtrl, true, 0, A::Link},
  };
  // Without modifiers, settings 0 and 1 both follow the volume, Move within one and Copy across
  // two, while 2 asks. Control with Shift gives Link though they give Copy and Move alone; Super
  // and Alt both win over Control.
  for (const auto& [modifiers, same, plain, expected] : cases) {
    EXPECT_EQ(drag_in_action(with_modifiers(modifiers), same, plain), expected)
        << modifiers << " same=" << same << " plain=" << int(plain);
  }
}

TEST(DragInActionTest, ForcedActionBeatsModifiersAndDefaultBeatsSetting) {
  DragInEvent event = with_modifiers(platform::kModShift);
  // Shift alone would give Move, so Copy shows that the forced value wins. The 7 further down ends
  // in Ask and does not fall back to Shift.
  event.forced = 1;
  EXPECT_EQ(drag_in_action(event, true, 0), A::Copy);
  event.forced = 7;
  EXPECT_EQ(drag_in_action(event, true, 0), A::Ask);

  DragInEvent plain;
  plain.default_action = static_cast<std::uint8_t>(A::Link);
  // Setting 2 would ask, so Link can come from the default action alone.
  EXPECT_EQ(drag_in_action(plain, true, 2), A::Link);
  plain.default_action = 255;
  EXPECT_EQ(drag_in_action(plain, true, 2), A::Ask);
}

TEST(DragInActionTest, SameVolumeNeedsEveryPathExamined) {
  const quorin::testing::TempDir dir;
  const std::string a = dir.write("a", "x").string();
  const std::string folder = dir.mkdir("to").string();
  EXPECT_TRUE(same_volume(std::vector{a}, folder));
  // One path that cannot be examined makes the answer false although the other shares the volume.
  // Counting it as the same would turn a plain drop into a Move.
  EXPECT_FALSE(same_volume(std::vector{a, (dir.path() / "gone").string()}, folder));
  EXPECT_FALSE(same_volume(std::vector{a}, (dir.path() / "gone").string()));
  // /proc is a volume of its own everywhere.
  EXPECT_FALSE(same_volume(std::vector{std::string("/proc/self/status")}, folder));
}

TEST(DragInRefusalLogTest, HoverReasonsOncePerDragDropsAndHighReasonsEveryTime) {
  DragInState state;
  const auto hover = [&](std::uint8_t reason) {
    // The log line rounds to whole pixels: 120.4 becomes 120 and 40.6 becomes 41.
    return drag_in_refusal_line(state, reason, DragInPhase::Hover, std::pair{120.4F, 40.6F});
  };
  EXPECT_EQ(hover(1), "[quorin::ui::drag::drag_in] drag-in hover refused: reason 1 (不在任何面板里), at (120, 41) px");
  // The state remembers reason 1 after its first hover line, so the repeat gives nothing; reason 9
  // below is reported both times.
  EXPECT_EQ(hover(1), std::nullopt);
  EXPECT_EQ(hover(7), "[quorin::ui::drag::drag_in] drag-in hover refused: reason 7 (拖回原地), at (120, 41) px");
  EXPECT_EQ(hover(9), "[quorin::ui::drag::drag_in] drag-in hover refused: reason 9 (?), at (120, 41) px");
  EXPECT_NE(hover(9), std::nullopt);
  // Logged although the hover already used up reason 1, and without a position the line names the
  // fallback pane.
  EXPECT_EQ(drag_in_refusal_line(state, 1, DragInPhase::Drop, std::nullopt),
            "[quorin::ui::drag::drag_in] drag-in drop refused: reason 1 (不在任何面板里), the focused pane was used");
  EXPECT_NE(drag_in_refusal_line(state, 1, DragInPhase::Drop, std::nullopt), std::nullopt);

  UiState ui;
  // Carries over the reasons already logged, so the line expected below shows that entering clears
  // them for the next drag.
  ui.drag_in.logged_refusals = state.logged_refusals;
  drag_in_entered(ui);
  EXPECT_NE(drag_in_refusal_line(ui.drag_in, 1, DragInPhase::Hover, std::nullopt), std::nullopt);
}

TEST(DroppedPathTest, OnlyPlainAbsolutePathsEndingInANameGoOn) {
  // Dot segments are resolved before the name is checked: "/home/u/.." becomes "/home", but "/.."
  // becomes the root, which has no name. The explicit length 4 keeps the zero byte inside the
  // string.
  const std::tuple<std::string, std::optional<std::string>> cases[] = {
      {"/home/u/a.txt", "/home/u/a.txt"},
      {"/home/u/dir/", "/home/u/dir"},
      {"/home/u/./x/../b", "/home/u/b"},
      {"/home/u/..", "/home"},
      {"relative/a", std::nullopt},
      {"", std::nullopt},
      {"/", std::nullopt},
      {"/..", std::nullopt},
      {std::string("/a\0b", 4), std::nullopt},
  };
  for (const auto& [raw, expected] : cases) EXPECT_EQ(dropped_path(raw), expected) << raw;
}

TEST(DragInSharedTest, TheDropIsTakenOnce) {
  DragInShared shared;
  shared.dropped = DroppedFiles{{"/x"}, 1, 2, 0};
  // Taking empties the slot, so one drop cannot be carried out twice. The promised drop below
  // follows the same rule.
  ASSERT_TRUE(take_dropped_files(shared).has_value());
  EXPECT_FALSE(take_dropped_files(shared).has_value());
  shared.promised = PromisedDrop{{{"a.txt", false}}, {}};
  ASSERT_TRUE(drag_in_take_drop(shared).has_value());
  EXPECT_FALSE(drag_in_take_drop(shared).has_value());

  UiState ui;
  // The result tells whether there was a hover to remove.
  EXPECT_FALSE(drag_in_leave(ui));
  ui.drag_in.hover = DragInHover{DropTarget{1, "/a", {}}, A::Move};
  EXPECT_TRUE(drag_in_leave(ui));
  EXPECT_FALSE(ui.drag_in.hover.has_value());
}

TEST(DroppedItemTest, OnlyLocalFilesPassAndFileUrisAreDecodedByteForByte) {
  // Percent pairs become raw bytes, so the result need not be valid UTF-8. A percent sign without
  // two hex digits stays as it is, and an encoded zero byte is refused. The host must be empty or
  // localhost.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"/home/u/a b.txt", "/home/u/a b.txt"},
      {"/home/u/dir/", "/home/u/dir"},
      {"file:///home/u/a%20b%25.txt", "/home/u/a b%.txt"},
      {"file://localhost/tmp/x%0Ay", "/tmp/x\ny"},
      {"file:///tmp/%FF%fe", "/tmp/\xFF\xFE"},
      {"file:///tmp/100%", "/tmp/100%"},
      {"file://otherhost/tmp/x", std::nullopt},
      {"file:///tmp/a%00b", std::nullopt},
      {"file:///", std::nullopt},
      {"http://example.com/a.txt", std::nullopt},
      {"smb://server/share/a.txt", std::nullopt},
      {"relative/a.txt", std::nullopt},
      {std::string("/tmp/a\0b", 8), std::nullopt},
  };
  for (const auto& [raw, expected] : cases) {
    // The error text is dropped here; the table just tells accepted from refused.
    const std::expected<std::string, std::string> got = accept_dropped_item(raw);
    EXPECT_EQ(got ? std::optional<std::string>(*got) : std::nullopt, expected) << raw;
  }
}

TEST(CancelPendingDropTest, ClosesTheOpenMenuAndRemovesTheStagingFolder) {
  const quorin::testing::TempDir dir;
  const std::filesystem::path staging = dir.mkdir("staging");
  // Makes the staging folder non-empty, so removing it has to be recursive.
  dir.write("staging/inner/file", "x");

  UiState ui;
  ui.drag_in.pending_drop = PendingDrop{{"/a"}, DropTarget{1, "/b", {}}, staging.string()};
  cancel_pending_drop(ui, "dialog");  // the menu is closed: nothing happens
  ASSERT_TRUE(ui.drag_in.pending_drop.has_value());

  ui.small_menus.drop_confirm.open = true;
  // A non-zero anchor shows that the menu is reset and not merely closed.
  ui.small_menus.drop_confirm.anchor_x = 30;
  cancel_pending_drop(ui, "dialog");
  EXPECT_FALSE(ui.small_menus.drop_confirm.open);
  EXPECT_EQ(ui.small_menus.drop_confirm.anchor_x, 0);
  EXPECT_FALSE(ui.drag_in.pending_drop.has_value());
  EXPECT_FALSE(std::filesystem::exists(staging));
}

}  // namespace
}  // namespace quorin::ui
