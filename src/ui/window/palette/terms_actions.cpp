/*
 * Runs the terms page inside the palette window and acts on the answers given there. The page's
 * mode decides what an answer leads to: the full terms guard first use, the plug-in terms return
 * to the plug-ins page, and the read mode just shows the text. Answers are written to the settings
 * store, which is signalled when a value is taken as changed. Clicks and frames arrive through the
 * handlers that register_terms_page hands to the settings page table, so it has to run before the
 * page can react.
 */
#include "ui/window/palette/terms_actions.h"

#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/terms_geometry.h"
#include "ui/overlays/palette/terms_paint.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

constexpr std::uint8_t kPreviewPluginsRow = 73;
constexpr std::uint32_t kAgreed = 4;

// An empty result means the press is not for this page; true means it was consumed, even if
// nothing happened.
std::optional<bool> terms_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<AgreementPage>()) return std::nullopt;
  switch (click.element.kind) {
    case EK::TermsBack: close_terms_page(s); return true;
    case EK::TermsAccept:
      // Before the end has been reached, the press is consumed without effect.
      if (s.page<AgreementPage>()->end_reached) accept_terms(ui, services.fonts);
      return true;
    case EK::TermsDecline:
      // The close succeeding marks the plug-in terms. Otherwise declining quits only in kFull; in
      // kRead nothing happens.
      if (close_plugin_terms_page(s)) {
        open_plugins_settings(ui, services.fonts);
      } else if (s.page<AgreementPage>()->mode == AgreementPage::kFull) {
        ui.request_quit = true;
      }
      return true;
    default: return std::nullopt;
  }
}

bool terms_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width, std::uint32_t window_height,
                 float) {
  PaletteState& s = palette_of(ui.palette_state);
  follow_terms_panel(s, fonts, palette_rect(s, window_width, window_height));
  return false;
}

}  // namespace

void open_terms_gate(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  open_palette(s, fonts);
  open_terms_page(s, AgreementPage::kFull, fonts);
}

void accept_terms(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  // This branch returns early, so agreeing to the plug-in terms never stores agreement to the full
  // ones.
  if (s.page<AgreementPage>() && s.page<AgreementPage>()->mode == AgreementPage::kPlugin) {
    if (store::plugin_terms_accepted.set(1)) store::mark_settings_changed();
    close_plugin_terms_page(s);
    open_plugins_settings(ui, fonts);
    return;
  }
  if (store::agreement_accepted.set(kAgreed)) store::mark_settings_changed();
  // Out of kFull, a later Decline can no longer request a quit.
  if (s.page<AgreementPage>()) s.page<AgreementPage>()->mode = AgreementPage::kRead;
  close_palette(s);
}

void require_plugin_terms(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  s.close<PreviewPluginsPage>();
  open_terms_page(s, AgreementPage::kPlugin, fonts);
}

void open_plugins_settings(UiState& ui, text::FontContext& fonts) {
  open_palette_at(ui, fonts, kPreviewPluginsRow);
  run_palette_opener(PaletteOpener::preview_plugins_page, ui, fonts);
}

void register_terms_page() {
  register_palette_opener(PaletteOpener::terms_page, [](UiState& ui, text::FontContext& fonts) {
    open_terms_page(palette_of(ui.palette_state), AgreementPage::kRead, fonts);
  });
  register_terms_page_hooks();
  register_subpage_painter(SettingsPage::terms, draw_terms_page);
  register_settings_page_actions(SettingsPage::terms, SettingsPageActions{
                                                          .click = terms_click,
                                                          .key = nullptr,
                                                          .frame = terms_frame,
                                                          .pointer_moved = nullptr,
                                                          .pointer_released = nullptr,
                                                      });
}

}  // namespace quorin::ui
