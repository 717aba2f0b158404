/*
 * Shows the state of an update as a label and decides what a click on it does. The label is
 * rebuilt from the update slots only when something it depends on has changed. A click is resolved
 * in a fixed order: a running install, a staged update, a found one, and last the product page.
 * The core function works on slots and callbacks passed in; its overloads supply the process-wide
 * slots, the toasts and the desktop's opener.
 */
#include "ui/overlays/palette/update/update_hint.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "platform/desktop/open_with_default_app.h"
#include "store/settings/text_settings.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/toasts/toast.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

std::string with_version(T id, std::string_view version) { return i18n::fill_placeholder(i18n::tr(id), "version", version); }

// Opens an address from the update machinery unless it is not HTTPS.
UpdateClick open_checked(const UpdateClickActions& actions, const std::string& address, UpdateClick opened) {
  // Both the download address and the product page pass through here, so neither reaches the
  // opener without the https check.
  if (!is_openable_update_address(address)) {
    base::exit_log(fmt::format("[update] refused to open an address that is not https: {}", address));
    return UpdateClick::refused;
  }
  if (actions.open_address) actions.open_address(address);
  return opened;
}

}  // namespace

bool update_hint_label(PaletteState& state, text::FontContext& fonts, const UpdateSlots& slots) {
  std::optional<std::string> version;
  if (std::optional<UpdateRecord> record = slots.check_record()) version = std::move(record->version);
  const bool staged = slots.staged_version().has_value();
  UpdateHintLabel& hint = state.update_hint;
  // The last condition compares label and version by presence, so a known version whose label is
  // missing still gets one shaped.
  if (version == hint.version && staged == hint.staged && hint.label.has_value() == version.has_value()) return false;
  hint.version = version;
  hint.staged = staged;
  if (!version) {
    hint.label.reset();
  } else {
    hint.label = text::shape_ui_label(fonts, with_version(staged ? T::palette_update_staged : T::palette_update_hint, *version));
  }
  return true;
}

bool update_hint_label(PaletteState& state, text::FontContext& fonts) {
  return update_hint_label(state, fonts, process_update_slots());
}

bool is_openable_update_address(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  // Rejects the bare scheme and also guarantees that std::equal has enough characters to read from
  // the address.
  if (address.size() <= kScheme.size()) return false;
  return std::equal(kScheme.begin(), kScheme.end(), address.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

UpdateClick open_update_or_site(UpdateSlots& slots, const UpdateClickActions& actions) {
  if (slots.apply_running()) {
    // While an install runs no second one is started. The click either posts the last status again
    // or reports busy.
    if (slots.take_failure_reshow()) {
      if (const std::optional<UpdateStatus> status = slots.last_status()) slots.post_update_status(*status);
      return UpdateClick::reshown_failure;
    }
    return UpdateClick::busy;
  }
  // Tested before the check's record, so an update already installed leads to a restart even if
  // the record still names a version.
  if (slots.staged_version()) {
    if (actions.request_relaunch) actions.request_relaunch();
    return UpdateClick::relaunch;
  }
  const std::optional<UpdateRecord> record = slots.check_record();
  if (!record) {
    if (!actions.product_page) return UpdateClick::nothing;
    return open_checked(actions, *actions.product_page, UpdateClick::opened_site);
  }
  if (slots.can_auto_install_update(*record)) {
    // The progress toast is requested before the install starts, beginning at 0 percent.
    if (actions.show_progress) actions.show_progress(i18n::fill_placeholder(i18n::tr(T::toast_update_downloading), "pct", "0"));
    slots.spawn_update_apply(*record);
    return UpdateClick::started_update;
  }
  // An update that cannot install itself is offered as a download in its place, or refused if its
  // address is not https.
  return open_checked(actions, record->url, UpdateClick::opened_download);
}

UpdateClick open_update_or_site(bool& request_relaunch, ToastList& toasts,
                                std::function<void(const std::string& address)> open_address) {
  UpdateClickActions actions;
  // The callbacks hold references to the caller's flag and toasts; they are only called before
  // this function returns.
  actions.request_relaunch = [&request_relaunch] { request_relaunch = true; };
  actions.open_address = std::move(open_address);
  actions.show_progress = [&toasts](std::string message) { upsert_sticky_toast(toasts, std::move(message)); };
  // An empty setting leaves the product page unset, and a click with no update known then does
  // nothing.
  if (std::string site = store::product_website(); !site.empty()) actions.product_page = std::move(site);
  return open_update_or_site(process_update_slots(), actions);
}

UpdateClick open_update_or_site(bool& request_relaunch, ToastList& toasts) {
  return open_update_or_site(request_relaunch, toasts,
                             [](const std::string& address) { platform::open_with_default_app(address); });
}

void show_update_installed_toast(ToastList& toasts, const UpdateSlots& slots) {
  // Without a staged version the toast still appears, with an empty version in its text.
  const std::string version = slots.staged_version().value_or("");
  push_toast(toasts, ToastKind::Neutral, with_version(T::toast_update_staged, version),
             ToastButton{kRelaunchToastAction, std::string(i18n::tr(T::toast_update_restart))});
}

}  // namespace quorin::ui
