/*
 * Checks from a table where a tab note is cut for its measured number of lines.
 */
#include "ui/tabs/tab_note_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorin::ui {
namespace {

TEST(TabNoteText, LongNotesAreCutToAboutThreeLinesOfCharacters) {
  const std::string hundred(100, 'a');
  struct Case {
    std::string text;
    std::size_t lines;
    std::optional<std::string> cut;
  };
  // The values of f fit characters * 3 / lines: 100 * 3 / 10 = 30, less one for the ellipsis. The
  // last row gives 8 * 3 / 4 = 6, counting characters and not bytes.
  const Case cases[] = {
      {hundred, 3, std::nullopt},                         // fits
      {hundred, 10, std::string(29, 'a') + "\u2026"},     // f = 30
      {"abcd", 12, "a\u2026"},                            // f = 1: one character stays
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 4, "\u00e9\u00e9\u00e9\u00e9\u00e9\u2026"},  // whole characters
  };
  for (const Case& c : cases) EXPECT_EQ(cut_tab_note(c.text, c.lines), c.cut) << c.text << " / " << c.lines;
}

}  // namespace
}  // namespace quorin::ui
