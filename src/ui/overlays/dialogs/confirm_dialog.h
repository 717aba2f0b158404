#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "text/text_layout.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// What a confirmation asks about; its hint, its confirm button and its
// width follow from the kind.
enum class ConfirmKind : std::uint8_t {
  delete_permanently = 0,  // also purging items of the Trash
  rename_clash = 1,        // renaming onto a name that is taken
  run_command = 2,         // a custom command marked to ask before it runs
  open_many_items = 3,     // opening more selected items than the quiet limit
  install_plugin = 4,      // a plug-in package picked from a file: unsigned, run with the user's rights
  // A custom command that would start many processes: the same question as
  // run_command, with a title that says how many.
  run_many_processes = run_command,
};

// The operations that can wait for the answer, in the order an accept
// carries them out; at most one of each waits.
enum class ConfirmPayload : std::uint8_t {
  open_many = 0,
  user_command = 1,
  delete_paths = 2,
  purge_items = 3,
  rename = 4,
  plugin_package = 5,
};

// The dialog's texts as drawn; shaped before the frame that first shows
// them.
struct ConfirmDialogTexts {
  text::TextLayout title;
  text::TextLayout hint;
  std::array<text::TextLayout, 2> buttons;  // Cancel, then the kind's confirm label
  text::TextLayout ellipsis;
};

// The window's confirmation. While it is open the operations it asks about
// wait beside it in the window as accept steps, at most one per kind. It
// stays painted while it fades out.
struct ConfirmDialog {
  bool open = false;
  ConfirmKind kind = ConfirmKind::open_many_items;
  std::string title;
  // Kept only for custom commands; every other kind shows its own hint.
  std::optional<std::string> hint_text;
  std::optional<std::uint8_t> hover;  // 0 Cancel, 1 the confirm button
  float fade = 0, fade_velocity = 0;
  std::optional<ConfirmDialogTexts> texts;
};

// The payload slot an operation of this kind waits in.
ConfirmPayload confirm_payload_of(ConfirmKind kind);

// Shows the kind's question, replacing the texts of one that was still
// open; the hover and the fade start anew.
void show_confirm_dialog(ConfirmDialog& dialog, ConfirmKind kind, std::string title, std::string body);

// Closes the confirmation; false when none was open.
bool close_confirm_dialog(ConfirmDialog& dialog);

// Shapes the texts of a dialog that has none yet; a dialog opened since its
// last frame has none.
void shape_confirm_dialog(ConfirmDialog& dialog, text::FontContext& fonts);

}  // namespace quorin::ui
