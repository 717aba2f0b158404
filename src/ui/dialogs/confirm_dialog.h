#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorin::ui {

struct UiState;

// What a confirmation asks about; the dialog's look and its buttons follow
// from the kind.
enum class ConfirmKind : std::uint8_t {
  open_many_items,     // opening more selected items than the quiet limit
  run_command,         // a custom command marked to ask before it runs
  run_many_processes,  // a custom command that would start many processes
};

// An open confirmation. Accepting runs `on_accept` against the window that
// showed it; dismissing drops it unrun.
struct ConfirmDialog {
  ConfirmKind kind = ConfirmKind::open_many_items;
  std::string title;
  std::string body;
  std::function<void(UiState&)> on_accept;
};

// Opens the window's confirmation, replacing one that was still open.
void open_confirm_dialog(UiState& state, ConfirmKind kind, std::string title, std::string body,
                         std::function<void(UiState&)> on_accept);

// Closes the confirmation and runs its accept step; false when none was open.
bool accept_confirm_dialog(UiState& state);

// Closes the confirmation without running it; false when none was open.
bool dismiss_confirm_dialog(UiState& state);

}  // namespace quorin::ui
