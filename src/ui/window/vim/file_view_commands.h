#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/views/file_view/tab_context.h"
#include "store/keys/action.h"
#include "store/keys/file_command.h"
#include "ui/window/actions/cursor_moves.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/walks/tab_loads.h"

namespace quorin::ui {

struct UiState;

// What the file view's commands need from outside the window state.
struct FileCommandHooks {
  // Where the focused pane's view lies and how high its list is.
  CursorMoveGeometry geometry{};
  float list_height = 0.0F;
  // The window's panes as laid out now, for moving the focus between them.
  std::vector<PaneRect> panes{};
  LoadStarters starters{};
  // Carries out a bound action (and asks for its own repaint).
  std::function<void(store::Action)> run_action;
  // Opens a terminal working in the folder, off the UI thread.
  std::function<void(const std::string& folder)> open_terminal;
  // Gives the sidebar the keyboard; false when it could not take it.
  std::function<bool()> focus_sidebar;
};

// What a command did: whether the window changed, and whether the command
// already asked for its own repaint (the file edits, the palette and the
// location entry), after which nothing more is done.
struct FileCommandOutcome {
  bool changed = false;
  bool done = false;
};

// Carries out one file-view command on the focused pane. Commands other
// than the cursor moves, the check-and-advance, entering visual mode and the
// search-mode switch end visual mode first (the selection stays); after
// the command the visual range is applied again.
FileCommandOutcome run_file_command(UiState& ui, const ui::TabContext& ctx, store::FileCommand command,
                                    const FileCommandHooks& hooks);

enum class UntitledOutcome : std::uint8_t { NoFolder, Failed, Created };

// New file (false) or folder (true) in the folder the focused tab shows,
// named after the UI's untitled name; the new item becomes the cursor item
// and is scrolled into view. A failure shows an error toast with the
// reason.
UntitledOutcome create_untitled_in_focused(UiState& ui, const ui::TabContext& ctx, bool as_folder,
                                           float list_height);

}  // namespace quorin::ui
