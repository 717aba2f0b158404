#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/font_context.h"
#include "ui/views/preview/preview_password.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the prompts learn of archives: the window asks the program's
// password and listing stores, tests a table of their own.
class ArchivePasswordFacts {
 public:
  virtual ~ArchivePasswordFacts() = default;
  // A password opened the archive in this run.
  virtual bool password_known(std::string_view archive) const = 0;
  // The archive's listing marks the inner entry as encrypted.
  virtual bool entry_encrypted(std::string_view archive, std::string_view inner) const = 0;
  // The last password tried on the archive was refused.
  virtual bool needs_password(std::string_view archive) const = 0;
  // The location lies in an archive whose listing still waits (for its
  // password): the tab cannot show its rows yet.
  virtual bool listing_pending(std::string_view location) const = 0;
};

// The program's stores, as every window reads them.
const ArchivePasswordFacts& system_archive_facts();

// The preview find bar, which a window gets later: whether it is open with
// the keyboard, its layout for the window's logical size, and a find asked
// to run again. The window says what it does for each.
class PreviewFindBar {
 public:
  virtual ~PreviewFindBar() = default;
  virtual bool open_and_focused() const = 0;
  virtual void lay_out(float window_w, float window_h) = 0;
  // Takes the request to find again; true when there was one.
  virtual bool take_rerun_request() = 0;
  virtual void run_find(float window_w, float window_h) = 0;
};

// Some other text input holds the keyboard: a modal dialog, a pane's or
// the sidebar's filter, the focused find bar, an inline rename or the
// batch-rename bar.
bool text_input_elsewhere(const UiState& ui, const PreviewFindBar& find_bar);

// Which path wants a password this frame, tried in order: an encrypted
// entry of an archive shown by the focused tab (no password known for the
// archive), a PDF whose decode came back locked (or whose password is
// being checked while the prompt says so), the focused tab's own location
// inside an archive whose listing waits. None: no prompt.
std::optional<PasswordWant> wanted_password(const UiState& ui, const ArchivePasswordFacts& facts);

// The frame's prompt steps: the password prompt follows what is wanted,
// and the go-to-page field stays open only while nothing else holds the
// keyboard, it belongs to the focused pane, and that pane's item has at
// least two pages. True when something changed.
bool prepare_preview_prompts(UiState& ui, const ArchivePasswordFacts& facts, const PreviewFindBar& find_bar,
                             text::FontContext& fonts);

}  // namespace quorin::ui
