/*
 * Tests how a tab note is shortened to a few lines. cut_tab_note works from the text and its line
 * count alone, and shape_tab_note is checked on real layouts with pinned fonts.
 */
#include "ui/chrome/tabs/tab_note_text.h"

#include <gtest/gtest.h>

#include <string>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

TEST(TabNoteText, LongNotesAreCutToAboutThreeLinesOfCharacters) {
  const std::string hundred(100, 'a');
  struct Case {
    std::string text;
    std::size_t lines;
    std::optional<std::string> cut;
  };
  // The cases fit f = characters × 3 / lines, with f - 1 characters kept before the ellipsis. For
  // 100 characters on 10 lines, f is 30 and 29 stay. The last case counts characters, not bytes: 8
  // × 3 / 4 is 6, so 5 stay.
  const Case cases[] = {
      {hundred, 3, std::nullopt},                         // fits
      {hundred, 10, std::string(29, 'a') + "\u2026"},     // f = 30
      {"abcd", 12, "a\u2026"},                            // f = 1: one character stays
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 4, "\u00e9\u00e9\u00e9\u00e9\u00e9\u2026"},  // whole characters
  };
  for (const Case& c : cases) EXPECT_EQ(cut_tab_note(c.text, c.lines), c.cut) << c.text << " / " << c.lines;
}

TEST(TabNoteText, ANoteOfTenLinesIsShapedAsThreeEndingInAnEllipsis) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  std::string broken;
  for (int i = 0; i < 10; ++i) broken += (i > 0 ? "\n" : "") + std::string("line ") + std::to_string(i);
  std::string wrapped;
  for (int i = 0; i < 60; ++i) wrapped += "word ";
  const float width = 120.0F;
  // One note gets its lines from line breaks, the other only from wrapping at the given width.
  for (const std::string& note : {broken, wrapped}) {
    // Without this check a note that was short anyway would pass the limits below.
    ASSERT_EQ(text::line_count(text::shape_ui_text(fonts, note, width)) >= 10, true) << note;
    const text::TextLayout layout = shape_tab_note(fonts, note, width);
    EXPECT_LE(text::line_count(layout), kTabNoteLines) << note;
    EXPECT_TRUE(text::layout_text(layout).ends_with("\u2026")) << text::layout_text(layout);
  }
  const text::TextLayout short_note = shape_tab_note(fonts, "short", width);
  EXPECT_EQ(text::layout_text(short_note), "short");
}

}  // namespace
}  // namespace quorin::ui
