#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/update/update_slots.h"

namespace quorin::ui {

struct PaletteState;
struct ToastList;

// The rail's update notice as last shaped: its label (none while no newer
// version is known), the version it was shaped for and whether it was
// shaped as staged.
struct UpdateHintLabel {
  std::optional<text::TextLayout> label;
  std::optional<std::string> version;
  bool staged = false;
};

// Re-shapes the notice when the known version or the staged state changed:
// "Update: v{version}", "Ready: v{version}" once the update is staged, none
// without a newer version. True when it changed.
bool update_hint_label(PaletteState& state, text::FontContext& fonts, const UpdateSlots& slots);
bool update_hint_label(PaletteState& state, text::FontContext& fonts);

// Only web addresses over HTTPS are opened from the update notice and its
// toasts: the address comes from a downloaded manifest.
bool is_openable_update_address(std::string_view address);

// What a click on the update notice (or the update toast's button) did.
enum class UpdateClick : std::uint8_t {
  reshown_failure,   // the failed update's toast shows again
  busy,              // an update job runs: nothing
  relaunch,          // the staged update: restart into it
  opened_site,       // no newer version known: the product's page
  started_update,    // the in-app update started
  opened_download,   // the download address in the browser
  refused,           // an address that is not HTTPS: nothing opened
  nothing,           // no product page address is set
};

// What the click needs from its window.
struct UpdateClickActions {
  std::function<void()> request_relaunch;
  std::function<void(const std::string& address)> open_address;
  std::function<void(std::string message)> show_progress;  // the sticky progress toast
  std::optional<std::string> product_page;  // none: not set
};

UpdateClick open_update_or_site(UpdateSlots& slots, const UpdateClickActions& actions);
// The window's click: its relaunch request, the given opener and its
// toasts, on the process's slots.
UpdateClick open_update_or_site(bool& request_relaunch, ToastList& toasts,
                                std::function<void(const std::string& address)> open_address);
// The same with the desktop's opener.
UpdateClick open_update_or_site(bool& request_relaunch, ToastList& toasts);

// The action byte of the toast button that restarts into a staged update.
inline constexpr std::uint8_t kRelaunchToastAction = 18;
// After a background update was installed: "Updated to v{version} — restart
// to apply" with "Restart Now".
void show_update_installed_toast(ToastList& toasts, const UpdateSlots& slots);

}  // namespace quorin::ui
