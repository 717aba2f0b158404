/*
 * Connects terminal tabs to their pseudo-terminal child, grid, selection and the system clipboard.
 * WindowTerminalServices is the adapter through which the shared terminal actions reach a tab's
 * session, and its session calls do nothing for a tab without one. Keys enter at
 * terminal_window_key, which has them translated into a result kind and then writes bytes,
 * scrolls, copies, pastes or restarts. New tabs go through open_terminal_tab, which places the tab
 * before starting its shell.
 */
#include "ui/window/actions/window_terminal.h"

#include <memory>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/tab_title.h"
#include "ui/views/terminal/terminal_run.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ops/jobs/ui_wake.h"
#include "platform/transfer/pasteboard.h"
#include "term/terminal_selection.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_keys.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// Built on the first call and shared afterwards, so each started child gets a pointer to the same
// callback instead of its own copy.
term::PtyChild::WakeHook wake_hook() {
  static const term::PtyChild::WakeHook kHook = std::make_shared<const std::function<void()>>([] { ops::wake_ui(); });
  return kHook;
}

// Null when the focused pane has no tabs or its active tab is no terminal; the empty check must
// come before active_tab.
Tab* focused_terminal_tab(UiState& ui) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return nullptr;
  Tab& tab = active_tab(pane);
  return tab.terminal ? &tab : nullptr;
}

}  // namespace

void WindowTerminalServices::pty_write(Tab& tab, std::string_view bytes) {
  if (tab.terminal) ui::pty_write(*tab.terminal, bytes);
}

void WindowTerminalServices::start_terminal(Tab& tab) {
  if (tab.terminal) ui::start_terminal(*tab.terminal, wake_hook(), current_shell_environment());
}

void WindowTerminalServices::drop_pty_child(Tab& tab) {
  if (tab.terminal) ui::drop_pty_child(*tab.terminal);
}

// Grid, parser and selection are replaced together: a partly read escape sequence or a selected
// range refers to the old grid and would not fit the new one.
void WindowTerminalServices::new_terminal_grid(Tab& tab, std::uint16_t columns, std::uint16_t rows) {
  if (!tab.terminal) return;
  TerminalSession& s = *tab.terminal;
  s.grid = term::new_terminal_grid(columns, rows);
  s.parser = term::VtParser{};
  s.selection = {};
}

void WindowTerminalServices::update_tab_title(Tab& tab) { ui::update_tab_title(tab, tabs_); }

void WindowTerminalServices::select_all_lines(Tab& tab) {
  if (tab.terminal) tab.terminal->selection = term::select_all_lines(tab.terminal->grid);
}

std::optional<std::string> WindowTerminalServices::terminal_selection_text(const Tab& tab) {
  if (!tab.terminal) return std::nullopt;
  return term::terminal_selection_text(tab.terminal->selection, tab.terminal->grid);
}

// Without selected text the clipboard keeps what it held.
bool copy_terminal_selection(UiState& ui, const TabContext& tabs) {
  WindowTerminalServices services(tabs);
  const auto text = terminal_copy_text(ui, services);
  if (!text) return false;
  platform::set_pasteboard_text(*text);
  return true;
}

void paste_clipboard_into_terminal(UiState& ui, const TabContext& tabs) {
  const auto text = platform::pasteboard_text();
  if (!text || text->empty()) return;
  WindowTerminalServices services(tabs);
  paste_into_terminal(ui, services, *text);
}

// Works on the pane given, focused or not, and touches just the grid's buffer and the selection;
// the child process is left running.
void clear_terminal(UiState& ui, std::uint32_t pane_id) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || pane->tabs.empty() || !active_tab(*pane).terminal) return;
  TerminalSession& s = *active_tab(*pane).terminal;
  term::clear_terminal_buffer(s.grid);
  s.selection = {};
}

bool terminal_window_key(const WindowContext& w, const platform::KeyInput& key) {
  if (key.released) return false;
  Tab* tab = focused_terminal_tab(w.ui);
  if (tab == nullptr) return false;
  TerminalSession& s = *tab->terminal;
  // Running needs both the state and a child, since the state alone does not prove there is
  // something to write to.
  const TerminalKeyContext ctx{.modifiers = w.ui.keyboard.modifiers,
                                   .running = s.state == SessionState::Running && s.child != nullptr,
                                   .rows = s.grid.rows,
                                   .app_cursor_keys = s.grid.app_cursor_keys};
  const TerminalKeyResult r = terminal_key(key, ctx);
  WindowTerminalServices services(w.tabs);
  using Kind = TerminalKeyResult::Kind;
  switch (r.kind) {
    case Kind::NotTaken: return false;
    // A dropped key still counts as taken: it ends in a repaint and true, so the caller does not
    // treat it as unhandled. NotTaken is the one kind that returns false.
    case Kind::Dropped: break;
    case Kind::Send: pty_write(s, r.bytes); break;
    case Kind::SelectAll: terminal_select_all(w.ui, services); break;
    case Kind::Copy: copy_terminal_selection(w.ui, w.tabs); break;
    case Kind::Paste: paste_clipboard_into_terminal(w.ui, w.tabs); break;
    case Kind::ScrollBack: term::scroll_terminal_view(s.grid, r.lines); break;
    case Kind::Restart: restart_terminal(w.ui, services, w.ui.focused_pane_id); break;
  }
  w.host.repaint();
  return true;
}

std::vector<std::string> offered_shell_names() {
  std::vector<std::string> names;
  for (const ShellProfile& p : available_shells(current_shell_environment())) {
    names.push_back(shell_display_name(p));
  }
  return names;
}

ShellProfile offered_shell_named(const std::string& shell_name) {
  ShellProfile profile{};
  // The loop does not stop at a match, so among shells with the same display name the last one
  // wins.
  for (const ShellProfile& p : available_shells(current_shell_environment())) {
    if (shell_display_name(p) == shell_name) profile = p;
  }
  return profile;
}

void open_terminal_tab(const WindowContext& w, const std::string& folder, const std::string& shell_name) {
  const ShellProfile profile = offered_shell_named(shell_name);
  Pane& pane = focused_pane(w.ui);
  Tab tab = new_terminal_tab(w.tabs, profile, folder);
  // The new tab goes right after the active one: with three tabs and index 1 active it lands at 2.
  // An empty pane takes it at 0.
  const std::size_t index = pane.tabs.empty() ? 0 : pane.active + 1;
  pane.tabs.insert(pane.tabs.begin() + static_cast<std::ptrdiff_t>(index), std::move(tab));
  pane.active = index;
  pane.reveal_tab = index;
  WindowTerminalServices services(w.tabs);
  // Started through the pane's element, because the local tab was moved from by the insert.
  services.start_terminal(pane.tabs[index]);
  w.host.repaint();
}

}  // namespace quorin::ui
