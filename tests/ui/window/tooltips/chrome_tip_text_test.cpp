#include "ui/window/tooltips/chrome_tip_text.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"

#include "store/settings/settings_reset.h"

namespace quorin::ui {
namespace {

// The texts are checked in English; the language is process-wide.
class ChromeTipTextTest : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
};

HoverTip tip(std::uint8_t kind, std::uint8_t a = 0, std::uint8_t b = 0, std::uint8_t c = 0, std::uint64_t p = 0,
             std::uint64_t q = 0) {
  return HoverTip{.kind = kind, .a = a, .b = b, .c = c, .p = p, .q = q, .anchor = Rect{10, 20, 30, 22}};
}

// The label of each kind is made from the values its kind names.
TEST_F(ChromeTipTextTest, LabelsFollowTheKindAndItsValues) {
  store::reset_all_settings_for_tests();
  struct Case {
    HoverTip tip;
    std::string label;
  };
  const Case cases[] = {
      {tip(0), "Back"},
      {tip(7, 0, 3), "Tab group 3"},
      {tip(7, 2, 3), "Window 2 · tab group 3"},
      {tip(8, 1), "Collapse Subfolders"},
      {tip(10, 1, 0, 0, 1, 12), "Hide Folders · 12"},
      {tip(11, 0, 0, 0, 0, 12), "Show Files"},
      {tip(12, 0, 0, 0, 1), "1 item hidden here by your rules"},
      {tip(12, 0, 0, 0, 4), "4 items hidden here by your rules"},
      {tip(13, 2), "Sort: Files first"},
      {tip(28, 1, 1), "Hide attribute info"},
      {tip(28, 0, 1), "Show details panel"},
      {tip(33, 0, 0, 1), "Name · Ascending"},
      {tip(42, 2), "More than 5000 matches — counting the first 5000"},
      {tip(29, 3), "Dock to right"},
      // Window buttons are the window manager's here; kind 44 is never chosen.
      {tip(22), ""},
      {tip(44), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(chrome_tip_label(c.tip), c.label) << int(c.tip.kind);
}

// Hint lines: the bound chord and the mouse hints, or none.
TEST_F(ChromeTipTextTest, HintLinesJoinTheChordAndTheMouseHints) {
  store::reset_all_settings_for_tests();
  EXPECT_EQ(chrome_tip_hints(tip(4)), "Right-click: all bookmarks");
  EXPECT_EQ(chrome_tip_hints(tip(35)), "Click: grid ⇄ last layout · Wheel: change layout");
  EXPECT_EQ(chrome_tip_hints(tip(6)).value_or("").ends_with(" · Right-click: tab menu"), true);
  EXPECT_EQ(chrome_tip_hints(tip(3)), std::nullopt);

  const auto content = chrome_tip_tooltip(tip(4));
  ASSERT_TRUE(content);
  EXPECT_EQ(content->lines, (std::vector<std::string>{"Add / Remove Bookmark", "Right-click: all bookmarks"}));
  EXPECT_TRUE(content->hint);
  EXPECT_EQ(content->anchor, (Rect{10, 20, 30, 22}));
  EXPECT_EQ(content->key >> 48, 0xb17fU);
  EXPECT_FALSE(chrome_tip_tooltip(HoverTip{}));
  EXPECT_FALSE(chrome_tip_tooltip(tip(23)));
}

}  // namespace
}  // namespace quorin::ui
