#include "app/events/wake.h"

#include <algorithm>

#include "app/events/conflict_questions.h"
#include "app/events/drag_in_events.h"
#include "app/events/intake.h"
#include "app/events/plugin_notices.h"
#include "app/events/wake_notice_toast.h"
#include "app/app_command.h"
#include "fs/tabs/navigation.h"
#include "fs/tree/dir_tree.h"
#include "ops/file_job_list.h"
#include "ops/retry_slot.h"
#include "ops/ui_wake.h"
#include "plugins/catalogue_state.h"
#include "app/spawn_window.h"
#include "ui/views/panes/pane.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/frame/terminal_window_steps.h"
#include "ui/window/frame/tab_changes.h"

namespace quorin::app {

namespace {

// A failure for lack of permission leaves a request to run the operation
// again with more rights; a toast without a button cannot offer that, so
// the request must not linger for a later, unrelated toast.
bool drops_retry_request(const ops::ActivityNotice& notice, const NoticeToast& toast) {
  return !toast.button && notice.succeeded == 0 && notice.failed > 0 && notice.reason &&
         notice.reason->code == store::FailureCode::perm;
}

bool any_file_job_running() {
  return std::ranges::any_of(ops::file_jobs_snapshot(),
                             [](const ops::FileJobRef& job) { return !ops::is_finished(job->state()); });
}

void wake(App& app) {
  for (auto& w : app.windows) {
    make_display_current(*w);
    if (window_intake(*w, app.tab_context)) w->window->request_redraw();
    if (ui::terminals_want_frame(w->ui)) w->window->request_redraw();
  }
  if (ops::take_fs_changed()) {
    for (auto& w : app.windows) {
      make_display_current(*w);
      // Files changed on disk: the focused pane shows its folder as it is
      // now, keeping the user's place; tabs on folders that are gone say so.
      ui::reload_focused_pane(window_panes(w->ui), app.tab_context);
      // A file drop changed folders other panes may show: each is listed
      // again until no file job runs any more.
      if (w->drop_refresh) {
        ui::reload_panes_showing(window_panes(w->ui), w->drop_refresh->folders, app.tab_context);
        if (!any_file_job_running()) w->drop_refresh.reset();
      }
      ui::refresh_vanished_folders(window_panes(w->ui), app.tab_context);
      if (const std::uint64_t trash = ops::trash_generation(); trash != w->seen_trash_generation) {
        w->seen_trash_generation = trash;
        ui::reload_trash_tabs(w->ui.pane_root, app.tab_context);
      }
      w->window->request_redraw();
    }
  }
  const std::vector<ops::ActivityNotice> notices = ops::take_activity_notices();
  if (!notices.empty()) {
    AppWindow& focused = *app.windows[focused_window_index(app)];
    show_activity_notices(focused, notices);
    focused.window->request_redraw();
    // A newer reset replaced the undo slot: older reset toasts lose their Undo.
    for (auto& w : app.windows) {
      if (ui::withdraw_toast_buttons(w->ui.toasts, is_stale_settings_reset_undo)) w->window->request_redraw();
    }
  }
  show_plugin_notices(app);
  sync_conflict_questions(app);
}

}  // namespace

void install_wake_hook(std::shared_ptr<platform::EventLoopProxy> proxy) {
  auto wake = [proxy = std::move(proxy)] { proxy->send(static_cast<std::uint8_t>(UserEvent::Wake)); };
  fs::set_dir_tree_wake(wake);
  plugins::set_plugin_wake_hook(wake);
  ops::set_wake_ui(std::move(wake));
}

void handle_user_event(App& app, platform::EventLoop& loop, std::uint8_t code) {
  if (app.windows.empty()) return;
  if (code == static_cast<std::uint8_t>(UserEvent::Wake)) wake(app);
  if (code == static_cast<std::uint8_t>(UserEvent::DragIn)) land_queued_drops(app);
  drain_pending(app, loop);
}

void show_activity_notices(AppWindow& window, const std::vector<ops::ActivityNotice>& notices) {
  for (const ops::ActivityNotice& notice : notices) {
    std::optional<NoticeToast> toast = notice_toast(notice);
    if (!toast) continue;
    if (drops_retry_request(notice, *toast)) (void)ops::take_retry_request();
    // The open activity panel lists the new entry itself.
    if (window.ui.activity_panel_open) continue;
    ui::push_toast(window.ui.toasts, toast->kind, std::move(toast->message), std::move(toast->button));
  }
}

}  // namespace quorin::app
