/*
 * Runs a click on the update notice, lending the shared click logic the window's relaunch flag,
 * its toasts and a callback that opens an address and reports a failed opening as an error toast.
 */
#include "ui/window/palette_services/update_notice_click.h"

#include <string>

#include "i18n/text_lookup.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

UpdateClick run_update_notice_click(UiState& ui, const PaletteServices& services) {
  return open_update_or_site(ui.request_relaunch, ui.toasts, [&ui, &services](const std::string& address) {
    if (!services.open_default_app) return;
    if (!services.open_default_app(address)) {
      push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_opener_missing)));
    }
  });
}

}  // namespace quorin::ui
