/*
 * Gathers the start page's shortcut hints from the context's provider and shapes both texts of
 * each; without a provider the list stays empty and the revision 0, but the language is still
 * recorded.
 */
#include "ui/views/file_view/welcome_hints.h"

#include <utility>

#include "i18n/language.h"

namespace quorin::ui {

WelcomeHints build_welcome_hints(const TabContext& ctx) {
  WelcomeHints out;
  out.language = std::string(i18n::current_language_code());
  if (ctx.welcome_hints) {
    WelcomeHintTexts texts = ctx.welcome_hints();
    out.keymap_revision = texts.keymap_revision;
    for (auto& [action, chord] : texts.hints) {
      out.hints.push_back(WelcomeHint{.action = make_label(ctx.shape_label, std::move(action)),
                                      .chord = make_label(ctx.shape_label, std::move(chord))});
    }
  }
  return out;
}

}  // namespace quorin::ui
