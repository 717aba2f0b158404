/*
 * Runs the window's commands on terminal tabs: paste, restart, shell switch, composing text,
 * select all and copy. Small lookups first find the tab, by pane and index or as the focused
 * pane's active tab, and yield null when it holds no terminal, so the actions end early with false
 * or no value. Work on the shell and the cell grid goes through `TerminalServices`, while the
 * session state kept in the tab is changed here.
 */
#include "ui/window/actions/terminal_actions.h"

#include <utility>

#include "base/paste_text.h"
#include "store/settings/settings_signals.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

constexpr std::string_view kPasteStart = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";

Tab* terminal_tab(Pane* pane, std::size_t index) {
  if (pane == nullptr || index >= pane->tabs.size()) return nullptr;
  Tab& tab = pane->tabs[index];
  return tab.terminal ? &tab : nullptr;
}

Tab* active_terminal(Pane* pane) { return pane == nullptr ? nullptr : terminal_tab(pane, pane->active); }

Tab* focused_terminal(UiState& ui) { return active_terminal(&focused_pane(ui)); }

const Tab* focused_terminal(const UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return nullptr;
  const Tab& tab = active_tab(pane);
  return tab.terminal ? &tab : nullptr;
}

}  // namespace

std::string terminal_paste_bytes(std::string_view text, bool bracketed) {
  // The control characters go first, so that no ESC of the text can close
  // the bracket early.
  const std::string safe = base::terminal_paste_safe_text(text);
  std::string out;
  // An upper bound: turning line ends into CR keeps or shortens the text, so the output needs no
  // second allocation.
  out.reserve(safe.size() + (bracketed ? kPasteStart.size() + kPasteEnd.size() : 0));
  if (bracketed) out += kPasteStart;
  // For example "a\r\nb\nc" becomes "a\rb\rc": the pair is taken as one line end by skipping its
  // LF, or it would send Enter twice. A lone CR passes through unchanged.
  for (std::size_t i = 0; i < safe.size(); ++i) {
    if (safe[i] == '\r' && i + 1 < safe.size() && safe[i + 1] == '\n') {
      out += '\r';
      ++i;
    } else if (safe[i] == '\n') {
      out += '\r';
    } else {
      out += safe[i];
    }
  }
  if (bracketed) out += kPasteEnd;
  return out;
}

bool paste_into_terminal(UiState& ui, TerminalServices& terminal, std::string_view text) {
  Tab* tab = focused_terminal(ui);
  if (tab == nullptr) return false;
  terminal.pty_write(*tab, terminal_paste_bytes(text, tab->terminal->grid.bracketed_paste));
  return true;
}

bool restart_terminal(UiState& ui, TerminalServices& terminal, std::uint32_t pane_id) {
  Tab* tab = active_terminal(find_pane_cached(ui, pane_id));
  if (tab == nullptr) return false;
  terminal.start_terminal(*tab);
  return true;
}

bool switch_terminal_shell(UiState& ui, TerminalServices& terminal, std::uint32_t pane_id, std::size_t index,
                           std::optional<ShellProfile> profile) {
  Tab* tab = terminal_tab(find_pane_cached(ui, pane_id), index);
  if (tab == nullptr) return false;
  TerminalSession& session = *tab->terminal;
  // Ended while the tab still holds the old session, which is replaced below.
  if (session.state == SessionState::Running) terminal.drop_pty_child(*tab);
  const std::uint16_t columns = session.grid_columns != 0 ? session.grid_columns : 80;
  const std::uint16_t rows = session.grid_rows != 0 ? session.grid_rows : 24;
  TerminalSession fresh = new_terminal_session(profile.value_or(session.profile), session.working_folder);
  fresh.grid_columns = columns;
  fresh.grid_rows = rows;
  // The pseudo-terminal's last size is carried over as it is, without the 80 x 24 fallback used
  // for the grid.
  fresh.pty_columns = session.pty_columns;
  fresh.pty_rows = session.pty_rows;
  // `session` refers into the tab, so this replaces the tab's session in place; whatever is kept
  // from the old one must be read before.
  session = std::move(fresh);
  // Follows the assignment because the grid is part of the session and would be overwritten with
  // it.
  terminal.new_terminal_grid(*tab, columns, rows);
  terminal.start_terminal(*tab);
  terminal.update_tab_title(*tab);
  store::mark_settings_changed();
  return true;
}

bool set_terminal_preedit(UiState& ui, std::string text) {
  Tab* tab = focused_terminal(ui);
  if (tab == nullptr || tab->terminal->preedit == text) return false;
  tab->terminal->preedit = std::move(text);
  return true;
}

bool terminal_select_all(UiState& ui, TerminalServices& terminal) {
  Tab* tab = focused_terminal(ui);
  if (tab == nullptr) return false;
  terminal.select_all_lines(*tab);
  return true;
}

std::optional<std::string> terminal_copy_text(UiState& ui, TerminalServices& terminal) {
  const Tab* tab = focused_terminal(std::as_const(ui));
  if (tab == nullptr) return std::nullopt;
  return terminal.terminal_selection_text(*tab);
}

bool focused_terminal_running(const UiState& ui) {
  const Tab* tab = focused_terminal(ui);
  return tab != nullptr && tab->terminal->state == SessionState::Running;
}

}  // namespace quorin::ui
