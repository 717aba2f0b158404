#include "ui/window/intake/window_intake.h"

#include <array>
#include <string>
#include <vector>

#include "fs/archives/archive_passwords.h"
#include "preview/requests/image_records.h"
#include "preview/text/text_sheet_records.h"
#include "ui/window/actions/preview_password_submit.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/shell_menu_probe.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/chrome/tabs/archive_tab_relist.h"
#include "ui/chrome/tabs/arrived_results.h"
#include "ui/window/walks/background_flush.h"
#include "ui/window/walks/waiting_walks.h"
#include "ui/window/actions/tag_import_run.h"
#include "ui/window/watch/watch_intake.h"

namespace quorin::ui {

namespace {

bool watch_notices(UiState& ui, const TabContext&) { return rearm_noticed_folders(ui); }
bool folder_images(UiState& ui, const TabContext&) { return take_folder_images(ui); }
bool watch_reports(UiState& ui, const TabContext& ctx) { return apply_watch_reports(ui, ctx); }
bool system_menu_items(UiState& ui, const TabContext&) { return take_shell_menu_reply(ui.context_menu); }
// What the Context Menu Order page's workers read waits for the page's next
// frame; once the page is closed their reading is of no use.
bool menu_probe_replies(UiState& ui, const TabContext&) {
  const PaletteState* palette = find_palette(ui.palette_state);
  if (palette == nullptr || open_settings_page_id(*palette) != SettingsPage::context_menu_order) {
    ui.menu_probes.clear();
    ui.probed_menus.clear();
    return false;
  }
  return take_probe_replies(ui.menu_probes, ui.probed_menus);
}
// Decoded pictures and text chunks wait for the next frame, which uploads
// or applies them; sheets are stored at once.
// A PDF whose password is being checked learns from its next result that
// the password opened it (a locked result shows on the next frame).
bool preview_images(UiState& ui, const TabContext&) {
  return preview::take_image_results(ui.preview,
                                     [&ui](std::string_view path) { end_preview_password_check(ui, path); });
}
// Tabs inside archives whose password was accepted since the last look
// list them again, in every window.
bool archive_unlocks(UiState& ui, const TabContext& ctx) {
  const fs::ArchiveUnlocks unlocks = fs::archive_unlocks_since(ui.seen_archive_unlocks);
  if (unlocks.generation == ui.seen_archive_unlocks) return false;
  ui.seen_archive_unlocks = unlocks.generation;
  return relist_tabs_in_archives(window_panes(ui), unlocks.archives, ctx);
}
bool preview_texts(UiState& ui, const TabContext&) { return preview::take_text_results(ui.preview); }
bool preview_sheets(UiState& ui, const TabContext&) { return preview::take_sheet_results(ui.preview); }
// A terminal whose shell wrote or ended is drawn again; the frame reads
// what waits.
bool terminal_output(UiState& ui, const TabContext&) { return any_terminal_output(ui.pane_root); }

// Folder notices first, so their re-check is queued early; the reports of
// the poller last of the watching, as they reload panes.
constexpr std::array<IntakeStep, 13> kIntakeSteps{
    &watch_notices,
    &folder_images,
    &watch_reports,
    &take_background_results,
    &take_search_results,
    &system_menu_items,
    &menu_probe_replies,
    &preview_images,
    &archive_unlocks,
    &preview_texts,
    &preview_sheets,
    &terminal_output,
    &take_tag_import_result,
};

}  // namespace

bool take_background_results(UiState& ui, const TabContext&) {
  take_arrived_results(ui.frame.inbox, ui.frame.loads);
  return false;
}

bool take_search_results(UiState& ui, const TabContext&) { return ui.name_search.take_messages(); }

bool window_intake(UiState& ui, const TabContext& ctx) {
  bool redraw = false;
  for (const IntakeStep step : kIntakeSteps) redraw |= step(ui, ctx);
  return redraw;
}

}  // namespace quorin::ui
