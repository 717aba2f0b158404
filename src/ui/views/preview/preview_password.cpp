/*
 * Keeps the password prompt in step with what the preview asks for, creating, updating or removing
 * it, and returns whether it changed.
 */
#include "ui/views/preview/preview_password.h"

namespace quorin::ui {

bool follow_password_want(std::optional<PreviewPasswordPrompt>& prompt, const std::optional<PasswordWant>& want,
                          bool input_elsewhere, text::FontContext& fonts) {
  if (!want) {
    const bool had = prompt.has_value();
    prompt.reset();  // the secret field zeroes itself as it goes
    return had;
  }
  // Another path replaces the whole prompt, so a password typed for one file is not carried over
  // to the next.
  if (!prompt || prompt->path != want->path) {
    prompt.emplace(PreviewPasswordPrompt{.field = text::new_secret_text_field(fonts),
                                         .path = want->path,
                                         .focused = !input_elsewhere,
                                         .wrong = want->wrong,
                                         .archive = want->archive,
                                         .verifying = want->verifying});
    return true;
  }
  PreviewPasswordPrompt& p = *prompt;
  const PreviewPasswordPrompt before{.field = {}, .path = {}, .focused = p.focused, .wrong = p.wrong,
                                     .archive = p.archive, .verifying = p.verifying};
  p.wrong = want->wrong;
  p.archive = want->archive;
  p.verifying = want->verifying;
  // If a check ends and the password is still wanted, the typed text is cleared and the field is
  // focused for another try, unless input is elsewhere.
  if (before.verifying && !p.verifying) {
    text::clear_text_field(p.field);
    text::relayout_text_field(p.field, fonts);
    p.focused = !input_elsewhere;
  }
  // Input elsewhere takes the focus away, and its end alone does not give it back.
  if (input_elsewhere) p.focused = false;
  return before.focused != p.focused || before.wrong != p.wrong || before.archive != p.archive ||
         before.verifying != p.verifying;
}

}  // namespace quorin::ui
