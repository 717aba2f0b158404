/*
 * Builds the Vim keys page's rows for one scope, one per table entry; in FileView an entry with an
 * equivalent action is followed directly by a row holding that action's id.
 */
#include "ui/overlays/palette/palette_pages.h"

namespace quorin::ui {

VimKeysPage new_vim_keys_page(store::VimScope scope) {
  VimKeysPage page;
  page.scope = scope;
  const auto count = static_cast<std::uint8_t>(store::vim_entry_count(scope));
  for (std::uint8_t entry = 0; entry < count; ++entry) {
    page.rows.push_back({.vim = true, .entry = entry});
    if (scope != store::VimScope::FileView) continue;
    if (const auto action = store::vim_equivalent_action(entry)) {
      page.rows.push_back({.vim = false, .entry = store::action_id(*action)});
    }
  }
  return page;
}

}  // namespace quorin::ui
