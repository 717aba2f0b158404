#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ops/jobs/activity_notice.h"
#include "ui/overlays/palette/update/update_hint.h"
#include "ui/overlays/toasts/toast.h"

namespace quorin::ui {

// The action bytes of the buttons activity toasts carry; the click handler
// acts on them. A settings-page reset uses the page's number (0 to 8)
// instead, with the entry it undoes.
namespace toast_action {
inline constexpr std::uint8_t kUndoFileOperation = 9;
inline constexpr std::uint8_t kUndoTagDelete = 10;
inline constexpr std::uint8_t kUndoHideRules = 11;
inline constexpr std::uint8_t kUndoBookmarkRemove = 12;
inline constexpr std::uint8_t kUndoLayoutSave = 13;
inline constexpr std::uint8_t kUndoTagImport = 15;
// The update toasts' "Download" and "Update Now" run the update notice's
// click; "Restart Now" restarts into the staged update.
inline constexpr std::uint8_t kUpdateDownload = 16;
inline constexpr std::uint8_t kUpdateNow = 17;
inline constexpr std::uint8_t kRelaunch = kRelaunchToastAction;
inline constexpr std::uint8_t kUndoPreviewTab = 20;
inline constexpr std::uint8_t kOpenLanguageFolder = 21;
inline constexpr std::uint8_t kOpenSettings = 22;
inline constexpr std::uint8_t kGoToPasted = 23;
}  // namespace toast_action

// The toast one activity notice shows: kind, finished message (with the
// failure reason appended) and the button, if any. `offers_go_to` marks
// the kinds that get a "Go to" button when the window keeps where the last
// paste went.
struct NoticeToast {
  ToastKind kind = ToastKind::Neutral;
  std::string message;
  std::optional<ToastButton> button;
  bool offers_go_to = false;
};

// None for a notice that shows nothing (integration results without
// failures).
std::optional<NoticeToast> notice_toast(const ops::ActivityNotice& notice);

// Whether a toast button undoes a settings-page reset whose snapshot is no
// longer in the undo slot (a newer reset took its place, or it was undone).
bool is_stale_settings_reset_undo(const ToastButton& button);

}  // namespace quorin::ui
