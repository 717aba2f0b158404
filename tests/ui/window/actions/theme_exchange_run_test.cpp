/*
 * Checks copying a colour theme to the clipboard, pasting one back and probing the clipboard for a
 * theme to offer. The actions work on the scheme editor open in the palette: a paste fills its
 * working theme and a probe its candidate. Copies, pastes and rejected texts leave an activity
 * entry, which is how the tests tell the outcomes apart. With the editor closed nothing happens.
 */
#include "ui/window/actions/theme_exchange_run.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/transfer/fake_pasteboard.h"
#include "store/activity/activity_log.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_exchange.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

// A window whose palette shows the colour scheme editor, with a clipboard
// of its own.
class ThemeExchangeTest : public quorin::testing::HostedWindowTest {
 protected:
  ThemeExchangeTest() {
    open_window(dir.path().string());
    store::clear_activity_history();
    palette_of(ui.palette_state).show(new_scheme_editor(fonts));
  }
  // Dereferences the open page, so it must not be called once the editor has been closed.
  SchemeEditor& editor() { return *palette_of(ui.palette_state).page<SchemeEditor>(); }
  std::optional<store::ActivityKind> last_kind() {
    const std::vector<store::ActivityEntry> entries = store::activity_entries();
    if (entries.empty()) return std::nullopt;
    // Entries come newest first, so the front one belongs to the latest exchange.
    return entries.front().kind;
  }

  platform::FakePasteboard board;
};

TEST_F(ThemeExchangeTest, CopyThenPasteLoadsTheSameTheme) {
  EXPECT_FALSE(theme_exchange(ui, board, kThemeCopy));
  EXPECT_EQ(last_kind(), store::ActivityKind::theme_out);
  ASSERT_TRUE(board.text());
  EXPECT_TRUE(board.text()->starts_with("[quorin theme v1]\n"));
  EXPECT_TRUE(theme_exchange(ui, board, kThemePaste));
  EXPECT_EQ(editor().working, store::custom_theme_tokens());
  EXPECT_EQ(last_kind(), store::ActivityKind::theme_in);
  EXPECT_EQ(store::activity_entries().front().succeeded, 10U);
}

// Texts that are no theme change nothing and say so.
TEST_F(ThemeExchangeTest, HostileClipboardsChangeNoTheme) {
  const store::ThemeTokens before = store::custom_theme_tokens();
  const std::string header = "[quorin theme v1]\n";
  std::string binary = header + "accent = #";
  // Appending one byte at a time keeps the zero byte, where a C string would end.
  for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
  // The first text holds a valid colour but is 18 + 17 + 65502 = 65537 bytes long, one more than
  // 64 KiB, so its size alone rules it out. The others lack a readable colour or the header line.
  const std::vector<std::string> texts = {
      header + "accent = #123456\n" + std::string(65537 - header.size() - 17, ' '),
      binary,
      header + "is_light = true\n",
      header,
      "accent = #123456\n",
  };
  for (const std::string& text : texts) {
    // Starts each text with an empty history, so the entry found below cannot stem from the one
    // before.
    store::clear_activity_history();
    board.set_text(text);
    EXPECT_FALSE(theme_exchange(ui, board, kThemePaste)) << text.size();
    EXPECT_FALSE(editor().working) << text.size();
    EXPECT_EQ(last_kind(), store::ActivityKind::theme_bad) << text.size();
    theme_exchange(ui, board, kThemeProbe);
    EXPECT_FALSE(editor().clipboard_candidate) << text.size();
  }
  EXPECT_EQ(store::custom_theme_tokens(), before);
}

TEST_F(ThemeExchangeTest, ProbeOffersNewThemesUntilDismissed) {
  board.set_text(store::theme_exchange_text(store::custom_theme_tokens()));
  EXPECT_FALSE(theme_exchange(ui, board, kThemeProbe));  // the active theme itself
  EXPECT_FALSE(editor().clipboard_candidate);

  board.set_text("[quorin theme v1]\naccent=#F80\n");
  EXPECT_TRUE(theme_exchange(ui, board, kThemeProbe));
  ASSERT_TRUE(editor().clipboard_candidate);
  EXPECT_EQ(editor().clipboard_candidate->count, 1U);
  // The short form doubles its digits: F80 is red FF, green 88, blue 00. Red sits in the lowest
  // byte and full alpha in the highest.
  EXPECT_EQ(editor().clipboard_candidate->tokens.accent.rgba, 0xFF0088FFU);
  EXPECT_FALSE(theme_exchange(ui, board, kThemeProbe));  // the same offer again: no redraw

  // Dismissed, the same theme is not offered again; another one is.
  editor().dismissed = editor().clipboard_candidate->tokens;
  // With the candidate gone, only the dismissed theme can hold back the next offer.
  editor().clipboard_candidate.reset();
  EXPECT_FALSE(theme_exchange(ui, board, kThemeProbe));
  board.set_text("[quorin theme v1]\naccent=#F81\n");
  EXPECT_TRUE(theme_exchange(ui, board, kThemeProbe));
  EXPECT_TRUE(editor().clipboard_candidate);

  // Asked for through the editor and carried out after the event; nothing
  // once the editor is closed.
  ask_theme_probe(ui);
  // Set after the request was made: the clipboard is read when the request runs, so this text
  // withdraws the offer, and that change returns true.
  board.set_text("nothing");
  EXPECT_TRUE(run_theme_exchange_request(ui, board));
  EXPECT_FALSE(editor().clipboard_candidate);
  palette_of(ui.palette_state).close<SchemeEditor>();
  ask_theme_probe(ui);
  EXPECT_FALSE(theme_exchange(ui, board, kThemeCopy));
  // The copy without an editor left the clipboard as it was.
  EXPECT_EQ(board.text(), "nothing");
}

}  // namespace
}  // namespace quorin::ui
