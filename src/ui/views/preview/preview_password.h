#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/editing/text_field.h"
#include "text/font_context.h"

namespace quorin::ui {

// The password box a preview card shows for an encrypted archive entry, a
// locked PDF or a tab browsing into an archive that waits for its
// password. The field is secret: it shows bullets, gives nothing to copy
// or the input method, and zeroes its bytes whenever the prompt lets go of
// them (closed, replaced, cleared or submitted).
struct PreviewPasswordPrompt {
  text::TextField field;
  std::string path;        // the entry, the PDF or the tab's location
  bool focused = false;    // the field takes the keyboard
  bool wrong = false;      // the password tried last was refused
  bool archive = false;    // the path lies in an archive (else a PDF)
  bool verifying = false;  // a PDF password waits for the decode that proves it
};

// What this frame wants asked: for which path, with which flags.
struct PasswordWant {
  std::string path;
  bool wrong = false;
  bool archive = false;
  bool verifying = false;
  bool operator==(const PasswordWant&) const = default;
};

// Brings the prompt in step with what is wanted: none closes it; another
// path (or none open) opens an empty one, focused unless `input_elsewhere`;
// the same path takes the new flags, and when its check ends (verifying
// goes off) the field is emptied and takes the focus back unless input is
// elsewhere. An input focused elsewhere always takes the focus from it.
// True when something changed.
bool follow_password_want(std::optional<PreviewPasswordPrompt>& prompt, const std::optional<PasswordWant>& want,
                          bool input_elsewhere, text::FontContext& fonts);

// The go-to-page field of a multi-page preview, open on one pane.
struct PageJumpInput {
  text::TextField field;
  std::uint32_t pane_id = 0;
};

}  // namespace quorin::ui
