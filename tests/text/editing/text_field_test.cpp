#include "text/editing/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/editing/wiped_string.h"
#include "text/pinned_fonts.h"

namespace quorin::text {
namespace {

using testing::pinned_fonts;

class TextFieldTest : public ::testing::Test {
 protected:
  TextField with(std::string_view s, std::size_t caret, std::size_t anchor) {
    TextField f = new_text_field(fonts);
    insert_text(f, s, fonts);
    f.caret = caret;
    f.anchor = anchor;
    relayout_text_field(f, fonts);
    return f;
  }

  FontContext fonts = pinned_fonts();
};

// Control characters never reach the text, whatever else comes with them.
TEST_F(TextFieldTest, InsertKeepsOnlyTypeableCharacters) {
  TextField f = new_text_field(fonts);
  for (const char* s : {"a", "\t", "b", "\x7f", "c"}) insert_text(f, s, fonts);
  EXPECT_EQ(f.text, "abc");
  EXPECT_EQ(f.caret, 3u);
  EXPECT_EQ(f.display, "abc");

  EXPECT_FALSE(insert_text(f, "\n\r\x1b\xc2\x85", fonts));  // C0, ESC and NEL (C1) only
  EXPECT_EQ(f.text, "abc");
  EXPECT_EQ(f.caret, 3u);

  EXPECT_TRUE(insert_text(f, "x\ny\xc2\xa0", fonts));  // a no-break space is text
  EXPECT_EQ(f.text, "abcxy\xc2\xa0");
}

// Pasted bytes that are not UTF-8 become U+FFFD, so the caret stays on a
// character boundary and keeps stepping whole characters.
TEST_F(TextFieldTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  TextField f = new_text_field(fonts);
  EXPECT_TRUE(insert_text(f, "a\xff\xfe" "b\xe4\xbd", fonts));
  EXPECT_EQ(f.text, "a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  EXPECT_EQ(f.caret, f.text.size());
  move_caret(f, CaretMove::left, false);
  EXPECT_EQ(f.caret, f.text.size() - 3);
  EXPECT_TRUE(text_field_backspace(f, fonts));
  EXPECT_EQ(f.text, "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(TextFieldTest, BackspaceAndDeleteTakeOneCharacterOrTheSelection) {
  TextField f = with("hello", 3, 3);
  EXPECT_TRUE(text_field_backspace(f, fonts));
  EXPECT_EQ(f.text, "helo");
  EXPECT_EQ(f.caret, 2u);
  EXPECT_EQ(f.anchor, 2u);

  f = with("hello", 3, 3);
  EXPECT_TRUE(text_field_delete(f, fonts));
  EXPECT_EQ(f.text, "helo");
  EXPECT_EQ(f.caret, 3u);

  f = with("hello", 4, 1);
  EXPECT_TRUE(text_field_delete(f, fonts));
  EXPECT_EQ(f.text, "ho");
  EXPECT_EQ(f.caret, 1u);

  f = with("hello", 0, 0);
  EXPECT_FALSE(text_field_backspace(f, fonts));
  f = with("hello", 5, 5);
  EXPECT_FALSE(text_field_delete(f, fonts));
  EXPECT_EQ(f.text, "hello");
}

TEST_F(TextFieldTest, CaretKeysCollapseASelectionBeforeMoving) {
  struct Case {
    CaretMove move;
    bool extend;
    std::size_t caret, anchor;
  };
  const std::vector<Case> cases = {
      {CaretMove::left, false, 1, 1},  {CaretMove::right, false, 4, 4}, {CaretMove::home, false, 0, 0},
      {CaretMove::end, false, 5, 5},   {CaretMove::left, true, 3, 1},   {CaretMove::end, true, 5, 1},
  };
  for (const Case& c : cases) {
    TextField f = with("hello", 4, 1);
    move_caret(f, c.move, c.extend);
    EXPECT_EQ(f.caret, c.caret) << static_cast<int>(c.move) << " extend " << c.extend;
    EXPECT_EQ(f.anchor, c.anchor) << static_cast<int>(c.move) << " extend " << c.extend;
  }
}

TEST_F(TextFieldTest, TheCaretStepsWholeCharacters) {
  TextField f = with("\xe4\xbd\xa0\xe5\xa5\xbd", 6, 6);  // two 3-byte characters
  move_caret(f, CaretMove::left, false);
  EXPECT_EQ(f.caret, 3u);
  move_caret(f, CaretMove::right, true);
  EXPECT_EQ(f.caret, 6u);
  EXPECT_EQ(selected_text(f), "\xe5\xa5\xbd");
  EXPECT_TRUE(text_field_backspace(f, fonts));
  EXPECT_EQ(f.text, "\xe4\xbd\xa0");
}

// A composition replaces the selection, shows inside the text at the
// caret, holds the caret still and ends with the commit.
TEST_F(TextFieldTest, APreeditSitsAtTheCaretUntilTheCommit) {
  TextField f = with("abcd", 3, 1);
  set_preedit(f, "ni", fonts);
  EXPECT_EQ(f.text, "ad");
  EXPECT_EQ(f.display, "anid");
  EXPECT_FALSE(selection(f));
  move_caret(f, CaretMove::home, false);
  EXPECT_EQ(f.caret, 1u);
  EXPECT_EQ(display_index_of(f, 2), 4u);  // "d" is shown after the composition
  EXPECT_EQ(text_index_of(f, 2), 1u);     // inside the composition: the caret
  EXPECT_GT(caret_x(f), x_of_index(f.layout, 1));

  EXPECT_TRUE(insert_text(f, "\xe4\xbd\xa0", fonts));
  EXPECT_TRUE(f.preedit.empty());
  EXPECT_EQ(f.text, "a\xe4\xbd\xa0" "d");
  EXPECT_EQ(f.caret, 4u);
}

TEST_F(TextFieldTest, ClicksFindTheCharacterWhoseMiddleIsRightOfThePoint) {
  TextField f = with("hello", 0, 0);
  const float w = x_of_index(f.layout, 1);
  EXPECT_EQ(index_at(f, 0.4F * w, 0), 0u);
  EXPECT_EQ(index_at(f, 0.6F * w, 0), 1u);
  EXPECT_EQ(index_at(f, 1000, 0), 5u);
  f.scroll_x = w;  // the text shifted left by one character
  EXPECT_EQ(index_at(f, 0.6F * w, 0), 2u);
}

// A password shows one bullet per character, gives nothing to copy and no
// composition, and leaves none of its bytes in the buffer it clears.
TEST_F(TextFieldTest, ASecretFieldShowsBulletsAndKeepsItsBytesToItself) {
  TextField f = new_secret_text_field(fonts);
  insert_text(f, "pa\xc3\x9f", fonts);  // three characters, four bytes
  EXPECT_EQ(f.display, "\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2");
  EXPECT_EQ(f.layout.text, f.display);
  EXPECT_EQ(display_index_of(f, 4), 9u);
  EXPECT_EQ(text_index_of(f, 6), 2u);
  EXPECT_EQ(caret_x(f), x_of_index(f.layout, 9));

  select_all_text(f);
  EXPECT_TRUE(selection(f));
  EXPECT_EQ(selected_text(f), std::nullopt);
  set_preedit(f, "x", fonts);
  EXPECT_TRUE(f.preedit.empty());

  const std::size_t used = f.text.size();
  const char* bytes = f.text.data();
  move_caret(f, CaretMove::end, false);
  EXPECT_TRUE(text_field_backspace(f, fonts));  // the two bytes of ß
  EXPECT_EQ(std::string(bytes + 2, 2), std::string(2, '\0'));
  clear_text_field(f);
  EXPECT_TRUE(f.text.empty() && f.display.empty());
  EXPECT_EQ(std::string(bytes, used), std::string(used, '\0'));
}

TEST(WipedString, AMovedFromSecretFieldKeepsNothing) {
  FontContext fonts = pinned_fonts();
  TextField f = new_secret_text_field(fonts);
  insert_text(f, "short", fonts);  // kept inside the string object itself
  TextField moved = std::move(f);
  EXPECT_EQ(moved.text, "short");
  const char* old = f.text.data();  // NOLINT(bugprone-use-after-move): checking what the move left
  EXPECT_EQ(std::string(old, 5), std::string(5, '\0'));
}

TEST(WipedString, GrowingAndErasingKeepTheText) {
  std::string s = "abc";
  insert_wiping(s, 1, std::string(100, 'x'));
  EXPECT_EQ(s, "a" + std::string(100, 'x') + "bc");
  erase_wiping(s, 1, 100);
  EXPECT_EQ(s, "abc");
  append_wiping(s, "d");
  EXPECT_EQ(s, "abcd");
  wipe_string(s);
  EXPECT_TRUE(s.empty());
}

TEST_F(TextFieldTest, ClearingEmptiesEverythingAndTheLayout) {
  TextField f = with("hello", 2, 4);
  f.view_at_start = f.pointer_selecting = true;
  f.scroll_x = 12;
  clear_text_field(f);
  EXPECT_TRUE(f.text.empty() && f.display.empty() && f.layout.glyphs.empty());
  EXPECT_EQ(f.caret + f.anchor, 0u);
  EXPECT_FALSE(f.view_at_start || f.pointer_selecting);
  EXPECT_EQ(f.scroll_x, 0.0F);
  EXPECT_EQ(caret_x(f), 0.0F);
}

}  // namespace
}  // namespace quorin::text
