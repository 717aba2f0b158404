#include "ui/window/intake/activity_notices.h"

#include <optional>
#include <utility>

#include "ops/jobs/retry_slot.h"
#include "ui/window/intake/notice_toast.h"
#include "ui/window/intake/paste_completions.h"

namespace quorin::ui {
namespace {

// A failure for lack of permission leaves a request to run the operation
// again with more rights; a toast without a button cannot offer that, so
// the request must not linger for a later, unrelated toast.
bool drops_retry_request(const ops::ActivityNotice& notice, const NoticeToast& toast) {
  return !toast.button && notice.succeeded == 0 && notice.failed > 0 && notice.reason &&
         notice.reason->code == store::FailureCode::perm;
}

}  // namespace

void show_activity_notices(UiState& ui, const std::vector<ops::ActivityNotice>& notices) {
  for (const ops::ActivityNotice& notice : notices) {
    std::optional<NoticeToast> toast = notice_toast(notice);
    if (!toast) continue;
    if (drops_retry_request(notice, *toast)) (void)ops::take_retry_request();
    // The open activity panel lists the new entry itself.
    if (ui.activity_panel_open) continue;
    std::optional<ToastButton> go_to = toast->offers_go_to ? take_go_to_button(ui) : std::nullopt;
    build_toast(ui.toasts, toast->kind, std::move(toast->message), std::move(go_to), std::move(toast->button));
  }
}

bool withdraw_stale_reset_undos(UiState& ui) { return withdraw_toast_buttons(ui.toasts, is_stale_settings_reset_undo); }

}  // namespace quorin::ui
