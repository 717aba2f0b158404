#include "ui/overlays/palette/pages/plugin_terms.h"

#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

// What "agreement_accepted" holds once the terms are agreed.
constexpr std::uint32_t kAgreed = 4;

}  // namespace

bool plugin_terms_agreed() { return store::plugin_terms_accepted() != 0 || store::agreement_accepted() >= kAgreed; }

}  // namespace quorin::ui
