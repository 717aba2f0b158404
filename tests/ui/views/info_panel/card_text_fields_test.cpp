/*
 * Checks the password panel of a preview card: where the panel and its input box lie in a given
 * card, and which line of text goes with the prompt's flags. Both tests pass a table of plain
 * values through one function, with no state shared between cases.
 */
#include "ui/views/info_panel/card_text_fields.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(CardTextFields, ThePasswordPanelNeedsMoreThan80PxAndSitsCentred) {
  struct Case {
    Rect card;
    std::optional<Rect> panel;
  };
  // In the 600 x 400 card the 380 x 124 panel leaves 220 and 276 px, so x is 100 + 110 = 210 and y
  // is 50 + 138 = 188. The 300 px card keeps 16 px on each side: 300 - 32 = 268.
  const Case cases[] = {
      {{0, 0, 80, 200}, std::nullopt},
      {{0, 0, 200, 80}, std::nullopt},
      {{0, 0, 81, 81}, Rect{-40, 8, 160, 65}},  // wider than a tiny card: 160 at least
      {{100, 50, 600, 400}, Rect{210, 188, 380, 124}},
      {{0, 0, 300, 200}, Rect{16, 38, 268, 124}},
  };
  for (const Case& c : cases) {
    const std::optional<PasswordPanel> l = password_panel_layout(c.card);
    ASSERT_EQ(l.has_value(), c.panel.has_value()) << c.card.width << "x" << c.card.height;
    if (!l) continue;
    EXPECT_FLOAT_EQ(l->panel.x, c.panel->x);
    EXPECT_FLOAT_EQ(l->panel.y, c.panel->y);
    EXPECT_FLOAT_EQ(l->panel.width, c.panel->width);
    EXPECT_FLOAT_EQ(l->panel.height, c.panel->height);
    // The input box lies inside the panel, 16 px in from its sides and
    // bottom.
    EXPECT_FLOAT_EQ(l->box.x, l->panel.x + 16);
    EXPECT_FLOAT_EQ(l->box.width, l->panel.width - 32);
    EXPECT_FLOAT_EQ(l->box.y + l->box.height, l->panel.y + l->panel.height - 16);
  }
}

TEST(CardTextFields, ThePromptLineFollowsTheCheckAndTheLastAnswer) {
  struct Case {
    bool archive, wrong, verifying;
    PasswordLineChoice line;
  };
  // A running check outranks a wrong answer for the text, but the flag beside it still tells that
  // the last password was wrong.
  const Case cases[] = {
      {true, false, false, {PasswordLine::ArchivePrompt, false}},
      {false, false, false, {PasswordLine::PdfPrompt, false}},
      {true, true, false, {PasswordLine::Wrong, true}},
      {false, false, true, {PasswordLine::Verifying, false}},
      {false, true, true, {PasswordLine::Verifying, true}},  // a new check after a wrong password
  };
  for (const Case& c : cases) {
    PreviewPasswordPrompt prompt;
    prompt.archive = c.archive;
    prompt.wrong = c.wrong;
    prompt.verifying = c.verifying;
    EXPECT_EQ(password_line(prompt), c.line) << c.archive << c.wrong << c.verifying;
  }
}

}  // namespace
}  // namespace quorin::ui
