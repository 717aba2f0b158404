#include "app/actions/window_terminal.h"

#include <memory>

#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/tab_title.h"
#include "fs/tabs/terminal_run.h"
#include "ops/ui_wake.h"
#include "platform/transfer/pasteboard.h"
#include "term/terminal_selection.h"
#include "ui/views/panes/pane.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/terminal/terminal_keys.h"
#include "ui/window/ui_state.h"

namespace quorin::app {

namespace {

term::PtyChild::WakeHook wake_hook() {
  static const term::PtyChild::WakeHook kHook = std::make_shared<const std::function<void()>>([] { ops::wake_ui(); });
  return kHook;
}

fs::FileTab* focused_terminal_tab(AppWindow& window) {
  ui::Pane& pane = ui::focused_pane(window.ui);
  if (pane.tabs.empty()) return nullptr;
  fs::FileTab& tab = ui::active_tab(pane);
  return tab.terminal ? &tab : nullptr;
}

}  // namespace

void WindowTerminalServices::pty_write(fs::FileTab& tab, std::string_view bytes) {
  if (tab.terminal) fs::pty_write(*tab.terminal, bytes);
}

void WindowTerminalServices::start_terminal(fs::FileTab& tab) {
  if (tab.terminal) fs::start_terminal(*tab.terminal, wake_hook(), fs::current_shell_environment());
}

void WindowTerminalServices::drop_pty_child(fs::FileTab& tab) {
  if (tab.terminal) fs::drop_pty_child(*tab.terminal);
}

void WindowTerminalServices::new_terminal_grid(fs::FileTab& tab, std::uint16_t columns, std::uint16_t rows) {
  if (!tab.terminal) return;
  fs::TerminalSession& s = *tab.terminal;
  s.grid = term::new_terminal_grid(columns, rows);
  s.parser = term::VtParser{};
  s.selection = {};
}

void WindowTerminalServices::update_tab_title(fs::FileTab& tab) { fs::update_tab_title(tab, app_.tab_context); }

void WindowTerminalServices::select_all_lines(fs::FileTab& tab) {
  if (tab.terminal) tab.terminal->selection = term::select_all_lines(tab.terminal->grid);
}

std::optional<std::string> WindowTerminalServices::terminal_selection_text(const fs::FileTab& tab) {
  if (!tab.terminal) return std::nullopt;
  return term::terminal_selection_text(tab.terminal->selection, tab.terminal->grid);
}

bool copy_terminal_selection(App& app, AppWindow& window) {
  WindowTerminalServices services(app);
  const auto text = ui::terminal_copy_text(window.ui, services);
  if (!text) return false;
  platform::set_pasteboard_text(*text);
  return true;
}

void paste_clipboard_into_terminal(App& app, AppWindow& window) {
  const auto text = platform::pasteboard_text();
  if (!text || text->empty()) return;
  WindowTerminalServices services(app);
  ui::paste_into_terminal(window.ui, services, *text);
}

void clear_terminal(AppWindow& window, std::uint32_t pane_id) {
  ui::Pane* pane = ui::find_pane_cached(window.ui, pane_id);
  if (pane == nullptr || pane->tabs.empty() || !ui::active_tab(*pane).terminal) return;
  fs::TerminalSession& s = *ui::active_tab(*pane).terminal;
  term::clear_terminal_buffer(s.grid);
  s.selection = {};
}

bool terminal_window_key(App& app, AppWindow& window, const platform::KeyInput& key) {
  if (key.released) return false;
  fs::FileTab* tab = focused_terminal_tab(window);
  if (tab == nullptr) return false;
  fs::TerminalSession& s = *tab->terminal;
  const ui::TerminalKeyContext ctx{.modifiers = window.ui.keyboard.modifiers,
                                   .running = s.state == fs::SessionState::Running && s.child != nullptr,
                                   .rows = s.grid.rows,
                                   .app_cursor_keys = s.grid.app_cursor_keys};
  const ui::TerminalKeyResult r = ui::terminal_key(key, ctx);
  WindowTerminalServices services(app);
  using Kind = ui::TerminalKeyResult::Kind;
  switch (r.kind) {
    case Kind::NotTaken: return false;
    case Kind::Dropped: break;
    case Kind::Send: fs::pty_write(s, r.bytes); break;
    case Kind::SelectAll: ui::terminal_select_all(window.ui, services); break;
    case Kind::Copy: copy_terminal_selection(app, window); break;
    case Kind::Paste: paste_clipboard_into_terminal(app, window); break;
    case Kind::ScrollBack: term::scroll_terminal_view(s.grid, r.lines); break;
    case Kind::Restart: ui::restart_terminal(window.ui, services, window.ui.focused_pane_id); break;
  }
  window.window->request_redraw();
  return true;
}

std::vector<std::string> offered_shell_names() {
  std::vector<std::string> names;
  for (const fs::ShellProfile& p : fs::available_shells(fs::current_shell_environment())) {
    names.push_back(fs::shell_display_name(p));
  }
  return names;
}

fs::ShellProfile offered_shell_named(const std::string& shell_name) {
  fs::ShellProfile profile{};
  for (const fs::ShellProfile& p : fs::available_shells(fs::current_shell_environment())) {
    if (fs::shell_display_name(p) == shell_name) profile = p;
  }
  return profile;
}

void open_terminal_tab(App& app, AppWindow& window, const std::string& folder, const std::string& shell_name) {
  const fs::ShellProfile profile = offered_shell_named(shell_name);
  ui::Pane& pane = ui::focused_pane(window.ui);
  fs::FileTab tab = fs::new_terminal_tab(app.tab_context, profile, folder);
  const std::size_t index = pane.tabs.empty() ? 0 : pane.active + 1;
  pane.tabs.insert(pane.tabs.begin() + static_cast<std::ptrdiff_t>(index), std::move(tab));
  pane.active = index;
  pane.reveal_tab = index;
  WindowTerminalServices services(app);
  services.start_terminal(pane.tabs[index]);
  window.window->request_redraw();
}

}  // namespace quorin::app
