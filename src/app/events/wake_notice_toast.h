#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ops/activity_notice.h"
#include "ui/toasts/toast.h"

namespace quorin::app {

// The action bytes of the buttons activity toasts carry; the click handler
// acts on them. A settings-page reset uses the page's number instead.
namespace toast_action {
inline constexpr std::uint8_t kUndoFileOperation = 9;
inline constexpr std::uint8_t kUndoTagDelete = 10;
inline constexpr std::uint8_t kUndoHideRules = 11;
inline constexpr std::uint8_t kUndoBookmarkRemove = 12;
inline constexpr std::uint8_t kUndoLayoutSave = 13;
inline constexpr std::uint8_t kUndoTagImport = 15;
inline constexpr std::uint8_t kRelaunch = 18;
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
  ui::ToastKind kind = ui::ToastKind::Neutral;
  std::string message;
  std::optional<ui::ToastButton> button;
  bool offers_go_to = false;
};

// None for a notice that shows nothing (integration results without
// failures).
std::optional<NoticeToast> notice_toast(const ops::ActivityNotice& notice);

// The title of the settings page a reset notice names, and the page's
// number; none for a name that is no such page.
struct SettingsPageTitle {
  std::uint8_t page = 0;
  std::string title;
};
std::optional<SettingsPageTitle> settings_page_title(std::string_view name);

}  // namespace quorin::app
