/*
 * Turns the outcome of an update check into one toast and keeps the known update record in step
 * with it. Only a newer version sets the record and only "up to date" clears it; a failed check or
 * a staged update leaves it as it was.
 */
#include "ui/window/intake/update_toasts.h"

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "ui/window/intake/notice_toast.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;
using Kind = UpdateCheckResult::Kind;

std::string with_version(T id, std::string_view version) {
  return i18n::fill_placeholder(i18n::tr(id), "version", version);
}

void announce(UiState& ui, const UpdateCheckResult& result, UpdateSlots& slots) {
  set_update_check_record(result.record);
  const std::string& version = result.record.version;
  // An update that is already installing itself gets a toast without a button, since there is
  // nothing left to choose. The record is set before this return, so it is known in this case too.
  if (result.auto_installing) {
    push_toast(ui.toasts, ToastKind::Neutral, with_version(T::toast_update_staging, version));
    return;
  }
  // The action byte and the label are picked together, so the text matches what the click handler
  // is told to do.
  const bool in_place = slots.can_auto_install_update(result.record);
  const ToastButton button = in_place
                                 ? ToastButton{toast_action::kUpdateNow, std::string(i18n::tr(T::toast_update_install))}
                                 : ToastButton{toast_action::kUpdateDownload, std::string(i18n::tr(T::toast_update_download))};
  push_toast(ui.toasts, ToastKind::Neutral, with_version(T::toast_update_available, version), button);
}

}  // namespace

void show_update_check_result(UiState& ui, const UpdateCheckResult& result, UpdateSlots& slots) {
  switch (result.kind) {
    case Kind::Available: announce(ui, result, slots); break;
    case Kind::Staged: show_update_installed_toast(ui.toasts, slots); break;
    case Kind::UpToDate:
      set_update_check_record(std::nullopt);
      push_toast(ui.toasts, ToastKind::Accent, std::string(i18n::tr(T::toast_update_uptodate)));
      break;
    case Kind::CheckFailed: push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(T::toast_update_failed))); break;
  }
}

}  // namespace quorin::ui
