/*
 * Checks what pasting, composing, copying and switching shells do to a terminal tab. The actions
 * reach the terminal through a service interface, and a recording version of it notes the calls in
 * order, so no shell is started. Paste text is cleaned first and then, if the terminal asked for
 * it, wrapped in bracketed paste marks. The window opens on a tab without a terminal, which serves
 * as the refusing case.
 */
#include "ui/window/actions/terminal_actions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "store/settings/settings_signals.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/terminal/terminal_tab.h"

namespace quorin::ui {
namespace {

TEST(TerminalPaste, LineEndsBecomeCarriageReturnsAndControlsGoBeforeBracketing) {
  struct Case {
    std::string text;
    bool bracketed;
    std::string sent;
  };
  // A CR LF pair gives one carriage return, not two, and a lone LF gives one as well. The marks
  // have to be added after the cleaning, which would otherwise strip their own ESC.
  const std::vector<Case> cases{
      {"a\r\nb\nc\rd", false, "a\rb\rc\rd"},
      {"ls\r\n", true, "\x1b[200~ls\r\x1b[201~"},
      // ESC and the other C0 controls go, tab stays: an end mark in the text
      // cannot close the bracket.
      {"x\x1b[201~rm -rf ~\n\t\x07y", true, "\x1b[200~x[201~rm -rf ~\r\ty\x1b[201~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(terminal_paste_bytes(c.text, c.bracketed), c.sent);
  }
}

// Records what the actions ask of the terminal.
class RecordingTerminal final : public TerminalServices {
 public:
  void pty_write(Tab&, std::string_view bytes) override { calls.push_back("write " + std::string(bytes)); }
  // The state must be set here, since no real process is there to do it and the actions read it to
  // tell whether the terminal runs.
  void start_terminal(Tab& tab) override {
    calls.push_back("start");
    tab.terminal->state = SessionState::Running;
  }
  void drop_pty_child(Tab&) override { calls.push_back("drop"); }
  void new_terminal_grid(Tab&, std::uint16_t c, std::uint16_t r) override {
    calls.push_back("grid " + std::to_string(c) + "x" + std::to_string(r));
  }
  void update_tab_title(Tab&) override { calls.push_back("title"); }
  void select_all_lines(Tab&) override { calls.push_back("select all"); }
  std::optional<std::string> terminal_selection_text(const Tab&) override { return "sel"; }
  std::vector<std::string> calls;
};

class TerminalActionsTest : public quorin::testing::UiWindowTest {
 protected:
  TerminalActionsTest() { open_window(fs::welcome_location()); }
  void open_terminal() {
    Pane& pane = focused_pane(ui);
    pane.tabs.push_back(new_terminal_tab(ctx, ShellProfile{}, "/tmp"));
    pane.active = pane.tabs.size() - 1;
  }
  // Valid only after open_terminal, because the welcome tab has no terminal to dereference.
  TerminalSession& session() { return *active_tab(focused_pane(ui)).terminal; }

  RecordingTerminal terminal;
};

TEST_F(TerminalActionsTest, PasteGoesToTheFocusedTerminalOnly) {
  EXPECT_FALSE(paste_into_terminal(ui, terminal, "a\r\n"));
  EXPECT_FALSE(focused_terminal_running(ui));
  open_terminal();
  session().grid.bracketed_paste = true;
  EXPECT_TRUE(paste_into_terminal(ui, terminal, "a\r\n"));
  EXPECT_EQ(terminal.calls, std::vector<std::string>{"write \x1b[200~a\r\x1b[201~"});
  EXPECT_TRUE(set_terminal_preedit(ui, "か"));
  // Setting the same composing text again reports false, as nothing changed.
  EXPECT_FALSE(set_terminal_preedit(ui, "か"));
  EXPECT_EQ(terminal_copy_text(ui, terminal), "sel");
}

TEST_F(TerminalActionsTest, SwitchingTheShellRestartsItWithAFreshGridAndMarksTheSettings) {
  open_terminal();
  terminal.start_terminal(active_tab(focused_pane(ui)));
  session().grid_columns = 120;
  session().grid_rows = 40;
  session().grid.bracketed_paste = true;
  // Forgets the first start, so the list below holds just the calls of the switch.
  terminal.calls.clear();
  const std::uint64_t generation = store::settings_generation();
  const std::size_t index = focused_pane(ui).active;
  ShellProfile zsh{.kind = ShellProfile::Kind::Zsh, .wsl_name = {}};
  EXPECT_TRUE(switch_terminal_shell(ui, terminal, ui.focused_pane_id, index, zsh));
  // The old child goes before its grid is replaced, and the new shell starts once the grid exists,
  // at the previous size of 120 by 40.
  EXPECT_EQ(terminal.calls, (std::vector<std::string>{"drop", "grid 120x40", "start", "title"}));
  EXPECT_EQ(session().profile, zsh);
  // The recorder's grid call only logs, so it is the switch itself that clears the old shell's
  // paste mode.
  EXPECT_FALSE(session().grid.bracketed_paste);
  EXPECT_TRUE(focused_terminal_running(ui));
  EXPECT_GT(store::settings_generation(), generation);
  // Index 0 is the welcome tab.
  EXPECT_FALSE(switch_terminal_shell(ui, terminal, ui.focused_pane_id, 0, std::nullopt));  // not a terminal
}

}  // namespace
}  // namespace quorin::ui
