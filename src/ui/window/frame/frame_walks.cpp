#include "ui/window/frame/frame_walks.h"

#include <algorithm>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/tab_title.h"
#include "i18n/language.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/file_view/welcome_hints.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// The active tab; an index past the last tab counts as the last tab.
Tab& shown_tab(Pane& pane) { return pane.tabs[std::min(pane.active, pane.tabs.size() - 1)]; }

bool hints_current(const ui::WelcomeHints& hints, std::uint64_t keymap_revision) {
  return hints.keymap_revision == keymap_revision && hints.language == i18n::current_language_code();
}

}  // namespace

bool sync_column_breadcrumbs(PaneNode& root, const ui::TabContext& ctx) {
  bool changed = false;
  walk_panes(root, [&](Pane& pane) {
    if (!pane.tabs.empty()) changed |= ui::sync_column_breadcrumb(shown_tab(pane), ctx);
  });
  return changed;
}

void refresh_welcome_pages(PaneNode& root, const ui::TabContext& ctx, std::uint64_t keymap_revision) {
  walk_panes(root, [&](Pane& pane) {
    if (pane.tabs.empty()) return;
    Tab& tab = shown_tab(pane);
    if (!fs::is_welcome_location(tab.location)) {
      tab.welcome_hints.reset();
      return;
    }
    if (tab.welcome_hints && hints_current(*tab.welcome_hints, keymap_revision)) return;
    tab.welcome_hints = ui::build_welcome_hints(ctx);
    // Built for the revision asked about, so a source that reports another
    // one cannot make every frame build them again.
    tab.welcome_hints->keymap_revision = keymap_revision;
  });
}

}  // namespace quorin::ui
