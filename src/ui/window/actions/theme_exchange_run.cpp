/*
 * Moves colour themes as text between the clipboard and the open scheme editor. Requests wait in
 * the editor's `exchange_request` until `run_theme_exchange_request` takes one out and
 * `theme_exchange` runs it as a copy, a paste or a probe. Paste and probe both parse through
 * `clipboard_theme`; a paste replaces the working tokens, while a probe only updates the offer.
 */
#include "ui/window/actions/theme_exchange_run.h"

#include <optional>
#include <string>
#include <utility>

#include "ops/jobs/record_activity.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_exchange.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// The clipboard's theme over the active custom theme; none for no text or
// a text that is no theme.
std::optional<ThemeCandidate> clipboard_theme(platform::Pasteboard& pasteboard) {
  const std::optional<std::string> text = pasteboard.text();
  if (!text) return std::nullopt;
  const auto imported = store::import_theme_text(*text, store::custom_theme_tokens());
  if (!imported) return std::nullopt;
  return ThemeCandidate{.tokens = imported->tokens, .count = imported->tokens_set};
}

bool probe(SchemeEditor& editor, platform::Pasteboard& pasteboard) {
  std::optional<ThemeCandidate> found = clipboard_theme(pasteboard);
  // Dropping the find also withdraws an earlier offer: if the clipboard now holds the active
  // theme, the candidate becomes empty and the change is reported.
  if (found && (!store::tokens_differ(found->tokens, store::custom_theme_tokens()) ||
                (editor.dismissed && !store::tokens_differ(found->tokens, *editor.dismissed)))) {
    found.reset();
  }
  // Probing the same clipboard twice reports no change, so it asks for no second redraw.
  if (found == editor.clipboard_candidate) return false;
  editor.clipboard_candidate = std::move(found);
  return true;
}

}  // namespace

bool theme_exchange(UiState& ui, platform::Pasteboard& pasteboard, std::uint8_t mode) {
  if (find_palette(ui.palette_state) == nullptr) return false;
  PaletteState& palette = palette_of(ui.palette_state);
  if (!palette.page<SchemeEditor>()) return false;
  SchemeEditor& editor = *palette.page<SchemeEditor>();
  switch (mode) {
    case kThemeCopy:
      // Copies the active custom theme, not the editor's working tokens.
      pasteboard.set_text(store::theme_exchange_text(store::custom_theme_tokens()));
      ops::record_activity_counts(store::ActivityKind::theme_out, 1, 0);
      return false;
    case kThemePaste: {
      const std::optional<ThemeCandidate> found = clipboard_theme(pasteboard);
      if (!found) {
        ops::record_activity_counts(store::ActivityKind::theme_bad, 0, 1);
        return false;
      }
      editor.working = found->tokens;
      // The offer is withdrawn, as the clipboard's theme is now the one being edited.
      editor.clipboard_candidate.reset();
      ops::record_activity_counts(store::ActivityKind::theme_in, found->count, 0);
      return true;
    }
    case kThemeProbe: return probe(editor, pasteboard);
    default: return false;
  }
}

void ask_theme_probe(UiState& ui) {
  if (find_palette(ui.palette_state) == nullptr) return;
  PaletteState& palette = palette_of(ui.palette_state);
  if (palette.page<SchemeEditor>()) palette.page<SchemeEditor>()->exchange_request = kThemeProbe;
}

bool run_theme_exchange_request(UiState& ui, platform::Pasteboard& pasteboard) {
  if (find_palette(ui.palette_state) == nullptr) return false;
  PaletteState& palette = palette_of(ui.palette_state);
  if (!palette.page<SchemeEditor>()) return false;
  // Emptied before it runs, so a request runs once even when the exchange finds nothing valid.
  const std::optional<std::uint8_t> mode = std::exchange(palette.page<SchemeEditor>()->exchange_request, std::nullopt);
  return mode && theme_exchange(ui, pasteboard, *mode);
}

}  // namespace quorin::ui
