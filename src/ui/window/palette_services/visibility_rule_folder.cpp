/*
 * Hands a chosen folder to the visibility page through page services made for this one call, and
 * passes the page's answer back.
 */
#include "ui/window/palette_services/visibility_rule_folder.h"

#include "ui/overlays/palette/pages/visibility/visibility.h"
#include "ui/window/palette_services/window_page_services.h"

namespace quorin::ui {

bool set_visibility_rule_folder(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                                const std::string& folder) {
  WindowPageServices services{ui, fonts, tabs};
  return pages::Visibility::set_rule_folder(services, folder);
}

}  // namespace quorin::ui
