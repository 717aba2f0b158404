#include "app/events/intake.h"

#include <array>
#include <string>
#include <vector>

#include "app/events/watch_intake.h"
#include "fs/archives/archive_passwords.h"
#include "preview/image_records.h"
#include "preview/text_sheet_records.h"
#include "ui/window/actions/pdf_password_actions.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/chrome/tabs/archive_tab_relist.h"
#include "ui/chrome/tabs/arrived_results.h"
#include "ui/window/frame/background_flush.h"

namespace quorin::app {

namespace {

bool watch_notices(AppWindow& window, const fs::TabContext&) { return rearm_noticed_folders(window.ui); }
bool folder_images(AppWindow& window, const fs::TabContext&) { return take_folder_images(window.ui); }
bool watch_reports(AppWindow& window, const fs::TabContext& ctx) { return apply_watch_reports(window.ui, ctx); }
bool system_menu_items(AppWindow& window, const fs::TabContext&) {
  return ui::take_shell_menu_reply(window.ui.context_menu);
}
// Decoded pictures and text chunks wait for the next frame, which uploads
// or applies them; sheets are stored at once.
// A PDF whose password is being tried learns from its next result whether
// the password opened it.
bool preview_images(AppWindow& window, const fs::TabContext&) {
  std::vector<std::string> unlocked;
  const bool any = preview::take_image_results(window.ui.preview,
                                               [&unlocked](std::string_view path) { unlocked.emplace_back(path); });
  ui::follow_pdf_password_results(window.ui, unlocked);
  return any;
}
// Tabs inside archives whose password was accepted since the last look
// list them again, in every window.
bool archive_unlocks(AppWindow& window, const fs::TabContext& ctx) {
  const fs::ArchiveUnlocks unlocks = fs::archive_unlocks_since(window.seen_archive_unlocks);
  if (unlocks.generation == window.seen_archive_unlocks) return false;
  window.seen_archive_unlocks = unlocks.generation;
  return ui::relist_tabs_in_archives(window_panes(window.ui), unlocks.archives, ctx);
}
bool preview_texts(AppWindow& window, const fs::TabContext&) { return preview::take_text_results(window.ui.preview); }
bool preview_sheets(AppWindow& window, const fs::TabContext&) { return preview::take_sheet_results(window.ui.preview); }

// Folder notices first, so their re-check is queued early; the reports of
// the poller last of the watching, as they reload panes.
constexpr std::array<IntakeStep, 10> kIntakeSteps{
    &watch_notices,
    &folder_images,
    &watch_reports,
    &take_background_results,
    &take_search_results,
    &system_menu_items,
    &preview_images,
    &archive_unlocks,
    &preview_texts,
    &preview_sheets,
};

}  // namespace

bool take_background_results(AppWindow& window, const fs::TabContext&) {
  ui::take_arrived_results(window.ui.frame.inbox, window.ui.frame.loads);
  return false;
}

bool take_search_results(AppWindow& window, const fs::TabContext&) { return window.ui.name_search.take_messages(); }

bool window_intake(AppWindow& window, const fs::TabContext& ctx) {
  bool redraw = false;
  for (const IntakeStep step : kIntakeSteps) redraw |= step(window, ctx);
  return redraw;
}

}  // namespace quorin::app
