#include "ui/views/preview/preview_card_wheel.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ui/views/preview/text_card_layout.h"

namespace quorin::ui {
namespace {

preview::TextPreview lines_of(int count) {
  preview::TextPreview text;
  for (int i = 0; i < count; ++i) text.lines.push_back("line " + std::to_string(i));
  text.spans.resize(text.lines.size());
  return text;
}

// A text card scrolls down for a negative dy, within its rows less the
// card's room; a text that fits and a sideways step leave it to others.
TEST(PreviewCardWheel, ATextCardScrollsDownWithinItsRows) {
  const Rect card{0, 0, 400, 216};
  const float font = 14;
  const preview::TextPreview long_text = lines_of(100);
  const float most = text_card_line_height(font) * 100 - (216 - 16);
  struct Case {
    const char* what;
    float start, dx, dy;
    bool handled;
    float want;
  };
  const Case cases[] = {
      {"down", 0, 0, -60, true, 60},
      {"up past the top", 20, 0, 60, true, 0},
      {"past the end", 0, 0, -1e6F, true, most},
      {"non-finite scroll", NAN, 0, -10, true, 10},
  };
  for (const Case& c : cases) {
    TextViewMemory view{.path = "/t.txt", .scroll = c.start};
    EXPECT_EQ(text_card_wheel(view, long_text, card, font, 8, false, c.dx, c.dy), c.handled) << c.what;
    if (c.handled) {
      EXPECT_FLOAT_EQ(view.scroll, c.want) << c.what;
    }
  }
  TextViewMemory view{.path = "/t.txt", .scroll = 0};
  EXPECT_FALSE(text_card_wheel(view, lines_of(3), card, font, 8, false, 0, -60)) << "three lines fit";
  EXPECT_FALSE(text_card_wheel(view, long_text, card, font, 8, true, 0, -60)) << "the sideways chord, short lines";
  EXPECT_FALSE(text_card_wheel(view, long_text, card, font, 8, false, -80, -5)) << "a sideways lean, short lines";
  EXPECT_FLOAT_EQ(view.scroll, 0) << "nothing moved down";
}

// Unwrapped lines wider than the card: a step leaning sideways moves the
// text by dx, the sideways chord by -dy, within the widest line less the
// room right of the line numbers (400 - 8 - 3 digits of 8 - 8 - 8 = 352).
TEST(PreviewCardWheel, ATextCardWithLongLinesScrollsSideways) {
  const Rect card{0, 0, 400, 216};
  preview::TextPreview text = lines_of(100);
  text.shaped_width = 1000;
  const float most = 1000 - 352;
  struct Case {
    const char* what;
    float start;
    bool chord;
    float dx, dy;
    float want_x;
  };
  const Case cases[] = {
      {"right by dx", 0, false, 50, 5, 50},
      {"left by dx", 100, false, -40, 0, 60},
      {"the chord turns wheel down into right", 0, true, 0, -30, 30},
      {"the chord turns wheel up into left", 100, true, 0, 30, 70},
      {"stops at the right edge", 600, false, 1e6F, 0, most},
      {"stops at the left edge", 10, true, 0, 1e6F, 0},
      {"a non-finite start", NAN, false, 20, 0, 20},
  };
  for (const Case& c : cases) {
    TextViewMemory view{.path = "/t.txt", .scroll = 40, .scroll_x = c.start};
    EXPECT_TRUE(text_card_wheel(view, text, card, 14, 8, c.chord, c.dx, c.dy)) << c.what;
    EXPECT_FLOAT_EQ(view.scroll_x, c.want_x) << c.what;
    EXPECT_FLOAT_EQ(view.scroll, 40) << c.what << ": nothing moved down";
  }
  // A plain wheel still scrolls down; lines that just fit take no sideways step.
  TextViewMemory view{.path = "/t.txt"};
  EXPECT_TRUE(text_card_wheel(view, text, card, 14, 8, false, 0, -60));
  EXPECT_FLOAT_EQ(view.scroll, 60);
  text.shaped_width = 352.4F;
  EXPECT_FALSE(text_card_wheel(view, text, card, 14, 8, false, 80, 0));
  EXPECT_FLOAT_EQ(view.scroll_x, 0);
}

// A sheet goes sideways when it is wider than its room and the step leans
// (or the chord turns) sideways; else down when it is taller.
TEST(PreviewCardWheel, ASheetCardScrollsTheWayItOverflows) {
  SheetCardLayout both;
  both.max_scroll_x = 300;
  both.max_scroll_y = 500;
  SheetCardLayout tall;
  tall.max_scroll_y = 500;
  SheetCardLayout fits;
  struct Case {
    const char* what;
    const SheetCardLayout* layout;
    bool sideways;
    float dx, dy;
    bool handled;
    float want_x, want_y;
  };
  const Case cases[] = {
      {"down", &both, false, 0, -40, true, 0, 40},
      {"sideways lean", &both, false, 70, 10, true, 70, 0},
      {"sideways chord", &both, true, 0, -30, true, 30, 0},
      {"sideways lean on a narrow grid goes down", &tall, false, 70, -10, true, 0, 10},
      {"past the right edge", &both, false, 1e6F, 0, true, 300, 0},
      {"a grid that fits", &fits, false, 0, -40, false, 0, 0},
  };
  for (const Case& c : cases) {
    SheetViewMemory view{.path = "/b.xlsx"};
    EXPECT_EQ(sheet_card_wheel(view, *c.layout, c.sideways, c.dx, c.dy), c.handled) << c.what;
    EXPECT_FLOAT_EQ(view.scroll_x, c.want_x) << c.what;
    EXPECT_FLOAT_EQ(view.scroll_y, c.want_y) << c.what;
  }
}

}  // namespace
}  // namespace quorin::ui
