#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/pages/terms/terms_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/picker/folder_picker_purpose.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

// The settings row of the plug-ins page, where its terms lead back to.
constexpr std::uint8_t kPreviewPluginsRow = 73;
// What "agreement_accepted" holds once the terms are agreed.
constexpr std::uint32_t kAgreed = 4;

// The settings at "Preview plugins" with its page open.
void open_plugins_settings(PageServices& services) {
  services.open_page_at(SettingsPage::preview_plugins, kPreviewPluginsRow);
}

}  // namespace

// From the catalogue the terms are for reading only.
void Terms::open(PageServices& services) { open_in_mode(services, AgreementPage::kRead); }

std::optional<bool> Terms::press(PageServices& services, const PaletteClick& click) {
  PaletteState& s = services.palette();
  const AgreementPage* page = s.page<AgreementPage>();
  if (page == nullptr) return std::nullopt;
  switch (click.element.kind) {
    case EK::TermsBack: close_terms_page(s); return true;
    case EK::TermsAccept:
      if (page->end_reached) accept(services);
      return true;
    case EK::TermsDecline:
      if (close_plugin_terms_page(s)) {
        open_plugins_settings(services);
      } else if (page->mode == AgreementPage::kFull) {
        services.request_quit();
      }
      return true;
    default: return std::nullopt;
  }
}

bool Terms::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool Terms::drag(PageServices&, const PagePointer&) { return false; }

// The page reads only by the wheel and the pointer: every key ends here.
std::optional<PageKey> Terms::key(PageServices&, const platform::KeyInput&, std::uint32_t) { return PageKey::Kept; }

// The texts are built into the program.
void Terms::refresh(PageServices&) {}

void Terms::relayout(PageServices& services) {
  if (AgreementPage* page = services.palette().page<AgreementPage>()) {
    rewrap_agreement_page(*page, services.fonts(), page->wrap_width);
  }
}

void Terms::query_edited(State&, PaletteState&, text::FontContext&) {}  // the page has no filter

// Follows the panel's width and notes when the end has been read.
bool Terms::step(PageServices& services, const PageFrame& frame, float) {
  if (AgreementPage* page = services.palette().page<AgreementPage>()) {
    follow_terms_panel(*page, services.fonts(), frame.panel);
  }
  return false;
}

std::optional<SubpageInput> Terms::input(const State&, const PaletteState&) { return std::nullopt; }

// Typing goes to the filter line, which the page does not show.
PageTyping Terms::typing(const State&) { return {}; }

void Terms::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool Terms::hover(State&, const SettingsElement&) { return false; }  // nothing of its own to highlight

void Terms::open_in_mode(PageServices& services, std::uint8_t mode) {
  open_terms_page(services.palette(), mode, services.fonts());
}

void Terms::require_plugin_terms(PageServices& services, AfterPluginTerms after) {
  open_in_mode(services, AgreementPage::kPlugin);
  if (AgreementPage* page = services.palette().page<AgreementPage>()) page->after = after;
}

void Terms::accept(PageServices& services) {
  PaletteState& s = services.palette();
  AgreementPage* page = s.page<AgreementPage>();
  if (page != nullptr && page->mode == AgreementPage::kPlugin) {
    const AfterPluginTerms after = page->after;
    if (store::plugin_terms_accepted.set(1)) store::mark_settings_changed();
    close_plugin_terms_page(s);
    open_plugins_settings(services);
    // Agreeing was the one step between the press and the chooser.
    if (after == AfterPluginTerms::choose_package) services.pick_folder(FolderPickerPurpose::plugin_zip, std::nullopt);
    return;
  }
  if (store::agreement_accepted.set(kAgreed)) store::mark_settings_changed();
  if (page != nullptr) page->mode = AgreementPage::kRead;
  close_palette(s);
}

bool Terms::answer_required(const PaletteState& palette) {
  const AgreementPage* page = palette.page<AgreementPage>();
  return page != nullptr && page->mode != AgreementPage::kRead;
}

}  // namespace quorin::ui::pages
