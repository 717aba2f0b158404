/*
 * Brings the results of background work into the windows. The installed hook does nothing but post
 * a Wake event; handle_user_event then runs wake, which asks each source in turn and passes what
 * it finds to all windows, to the focused one or to the one showing the matching page. Because
 * taking a result removes it from its source, results meant for several windows are taken once,
 * before the loop over them. Each handled event ends with drain_pending.
 */
#include "app/events/wake.h"

#include "app/app_command.h"
#include "app/events/conflict_questions.h"
#include "app/events/drag_in_events.h"
#include "app/events/volume_events.h"
#include "app/spawn_window.h"
#include "fs/tree/dir_tree.h"
#include "ops/jobs/activity_notice.h"
#include "ops/items/created_item.h"
#include "ops/jobs/finished_transfers.h"
#include "ops/jobs/file_job_list.h"
#include "ops/jobs/ui_wake.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_uninstall.h"
#include "ui/window/actions/created_item.h"
#include "ui/window/intake/activity_notices.h"
#include "ui/window/intake/disk_changes.h"
#include "ui/window/intake/paste_completions.h"
#include "ui/window/intake/plugin_toasts.h"
#include "ui/window/intake/update_toasts.h"
#include "ui/window/intake/window_intake.h"
#include "ui/window/palette_services/setup_actions.h"
#include "ui/window/palette_services/plugins_actions.h"

namespace quorin::app {

namespace {

// On Wake: the plug-ins page flag (every window redraws), the install
// result and the tripped plug-ins, as toasts in the focused window.
void show_plugin_notices(App& app) {
  // The flag is taken first and then also raised by a toast or an uninstall, so any of the three
  // refreshes the plug-ins page in every window.
  bool page_changed = plugins::take_plugin_page_changed();
  AppWindow& focused = *app.windows[focused_window_index(app)];
  if (ui::show_plugin_toasts(focused.ui)) {
    focused.window->request_redraw();
    page_changed = true;
  }
  if (const auto uninstalled = plugins::take_plugin_uninstall_result()) {
    // The uninstall is finished before the loop below, so the refreshed pages are built after it.
    ui::PluginToastText toast = ui::finish_plugin_uninstall(*uninstalled);
    ui::push_toast(focused.ui.toasts, toast.kind, std::move(toast.message));
    page_changed = true;
  }
  if (!page_changed) return;
  for (auto& w : app.windows) {
    ui::refresh_plugins_page(w->ui, app.fonts, app.tab_context);
    w->window->request_redraw();
  }
}

// The install page's answers go to the window that shows it, else to the
// focused one.
void take_setup_notices(App& app) {
  // The focused window is the fallback. If several windows show the page, the last one in the list
  // gets the answers.
  AppWindow* target = app.windows[focused_window_index(app)].get();
  for (auto& w : app.windows) {
    if (ui::shows_setup_page(w->ui)) target = w.get();
  }
  make_display_current(*target);
  if (ui::take_setup_results(target->ui, app.fonts, app.tab_context)) target->window->request_redraw();
}

// The event carries no hint of which worker sent it, so every source is asked on each Wake.
void wake(App& app) {
  for (auto& w : app.windows) {
    make_display_current(*w);
    if (ui::window_intake(w->ui, app.tab_context)) w->window->request_redraw();
  }
  // Asked once, outside the loop: asking per window would let the first window use up the flag.
  if (ops::take_fs_changed()) {
    for (auto& w : app.windows) {
      make_display_current(*w);
      ui::follow_disk_changes(w->ui, app.tab_context);
      w->window->request_redraw();
    }
  }
  // Every window is given the same list, and those that report a change are redrawn.
  const std::vector<ops::FinishedTransfer> pasted = ops::take_finished_transfers();
  if (!pasted.empty()) {
    for (auto& w : app.windows) {
      make_display_current(*w);
      if (ui::land_paste_completions(w->ui, app.tab_context, pasted)) w->window->request_redraw();
    }
  }
  const std::vector<ops::ActivityNotice> notices = ops::take_activity_notices();
  if (!notices.empty()) {
    AppWindow& focused = *app.windows[focused_window_index(app)];
    ui::show_activity_notices(focused.ui, notices);
    focused.window->request_redraw();
    // A newer reset replaced the undo slot: older reset toasts lose their Undo.
    for (auto& w : app.windows) {
      // This runs over all windows, because an older reset toast may sit in a window other than
      // the focused one.
      if (ui::withdraw_stale_reset_undos(w->ui)) w->window->request_redraw();
    }
  }
  show_plugin_notices(app);
  take_setup_notices(app);
  if (const std::optional<ui::UpdateCheckResult> result = ui::take_update_check_result()) {
    AppWindow& focused = *app.windows[focused_window_index(app)];
    make_display_current(focused);
    ui::show_update_check_result(focused.ui, *result, ui::process_update_slots());
    focused.window->request_redraw();
  }
  if (const std::optional<std::string> created = ops::take_created_item()) {
    AppWindow& focused = *app.windows[focused_window_index(app)];
    make_display_current(focused);
    ui::select_created_item(focused.ui, *created, app.tab_context, app.fonts);
    focused.window->request_redraw();
  }
  // Comes last and without a condition, so a question is opened or closed even on a Wake that
  // brought no other result.
  sync_conflict_questions(app);
}

}  // namespace

void install_wake_hook(std::shared_ptr<platform::EventLoopProxy> proxy) {
  auto wake = [proxy = std::move(proxy)] { proxy->send(static_cast<std::uint8_t>(UserEvent::Wake)); };
  fs::set_dir_tree_wake(wake);
  plugins::set_plugin_wake_hook(wake);
  // The callable is moved on its last use; moving it earlier would leave the other hooks with an
  // emptied one.
  ops::set_wake_ui(std::move(wake));
  // Workers that finished before the hook (the update check started with
  // the store loading) woke nobody: one Wake now collects their results.
  ops::wake_ui();
}

void handle_user_event(App& app, platform::EventLoop& loop, std::uint8_t code) {
  // The handlers index the window list by the focused window, so an empty list must stop here.
  if (app.windows.empty()) return;
  // The codes are tested one by one, and a code that matches none still reaches drain_pending.
  if (code == static_cast<std::uint8_t>(UserEvent::Wake)) wake(app);
  if (code == static_cast<std::uint8_t>(UserEvent::DragIn)) land_queued_drops(app);
  if (code == static_cast<std::uint8_t>(UserEvent::VolumesChanged)) volumes_changed(app);
  drain_pending(app, loop);
}

}  // namespace quorin::app
