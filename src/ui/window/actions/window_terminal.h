#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/terminal_session.h"
#include "platform/window/key_input.h"
#include "ui/window/actions/terminal_actions.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The window's terminal actions on the real terminal: the pseudo-terminal
// child, grid and selection of each terminal tab.
class WindowTerminalServices final : public TerminalServices {
 public:
  explicit WindowTerminalServices(const TabContext& tabs) : tabs_(tabs) {}
  void pty_write(Tab& tab, std::string_view bytes) override;
  void start_terminal(Tab& tab) override;
  void drop_pty_child(Tab& tab) override;
  void new_terminal_grid(Tab& tab, std::uint16_t columns, std::uint16_t rows) override;
  void update_tab_title(Tab& tab) override;
  void select_all_lines(Tab& tab) override;
  std::optional<std::string> terminal_selection_text(const Tab& tab) override;

 private:
  const TabContext& tabs_;
};

// A key for the focused terminal tab; whether the terminal took it.
bool terminal_window_key(const WindowContext& w, const platform::KeyInput& key);

// Opens a terminal tab in the focused pane, running the shell of that
// display name (the default shell when none matches) in `folder`.
void open_terminal_tab(const WindowContext& w, const std::string& folder, const std::string& shell_name);

// The shells to offer in menus, by display name.
std::vector<std::string> offered_shell_names();
// The offered shell of that name; the default profile when none has it.
ShellProfile offered_shell_named(const std::string& shell_name);

// Copies the focused terminal's selection to the clipboard; whether there
// was one.
bool copy_terminal_selection(UiState& ui, const TabContext& tabs);
void paste_clipboard_into_terminal(UiState& ui, const TabContext& tabs);
// Clear Buffer of the pane's terminal.
void clear_terminal(UiState& ui, std::uint32_t pane_id);

}  // namespace quorin::ui
