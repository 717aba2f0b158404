/*
 * Drives the palette's install page, from opening it on a folder path to showing what a request
 * brought back. The folder lives in the palette's query field, so the handlers read it from there
 * each time. A request marks the page busy and hands a notifier job a wake callback;
 * take_setup_results later drains the outcome queues and settles the page. The page may have been
 * closed in between, so code that applies an answer checks for it first. register_setup_page must
 * run before clicks, keys and frames can reach the handlers here.
 */
#include "ui/window/palette/setup_actions.h"

#include <algorithm>
#include <cmath>

#include "base/app_version.h"
#include "base/bounded_file.h"
#include "base/text.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/record_activity.h"
#include "platform/desktop/user_dirs.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/setup_geometry.h"
#include "ui/overlays/palette/setup_paint.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// A marker longer than this is not a version.
constexpr std::size_t kVersionMarkerLimit = 256;
// Share of the remaining distance covered per second of frame time; from 0.1 s on, ease covers all
// of it in one step.
constexpr float kSwitchEase = 10;

// The callback keeps its own copy of the wake handle instead of a reference to the UiState, since
// it is run from a job started elsewhere. An unset handle or an empty function makes it do
// nothing.
std::function<void()> wake_of(const UiState& ui) {
  return [wake = ui.wake] {
    if (wake && *wake) (*wake)();
  };
}

// Trimmed, so a field holding only blanks counts as no folder.
std::string query_folder(const PaletteState& s) { return std::string(base::trim(s.query.text)); }

// Without a folder, or without a readable marker in it, installed_version stays empty, which the
// page treats as not installed.
SetupStatus current_status(const std::optional<std::filesystem::path>& folder) {
  SetupStatus status;
  status.running_version = std::string(base::kAppVersion);
  if (folder) status.installed_version = read_installed_version(*folder);
  return status;
}

// Flips the switch on the page at once and asks for the change afterwards; the answer then
// overwrites the shown state in take_setup_results. A switch whose request is still out ignores
// further flips, so one switch has one request under way at a time.
void flip_switch(UiState& ui, std::size_t n) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<SetupPage>() || s.page<SetupPage>()->busy || n >= 4 || s.page<SetupPage>()->switch_busy[n]) return;
  SetupPage& page = *s.page<SetupPage>();
  page.switch_states[n] = !page.switch_states[n];
  // Without an installation the switch only says what the next install does.
  if (!page.installed_version) return;
  const std::string folder = query_folder(s);
  if (folder.empty()) return;
  page.switch_busy[n] = true;
  const auto index = static_cast<std::uint8_t>(n);
  // Index and value are copied out here because the page may be gone when the job runs.
  const std::uint8_t value = page.switch_states[n] ? 1 : 0;
  ops::start_notifier("set-integration",
                      [index, value, wake = wake_of(ui)] { ops::notify_integration_set(index, value, wake); });
}

// Needs an installed version on the page and a folder in the field. The busy flag set here also
// blocks start_install and the switches until the page is rebuilt.
void start_uninstall(UiState& ui) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<SetupPage>() || s.page<SetupPage>()->busy || !s.page<SetupPage>()->installed_version) return;
  if (query_folder(s).empty()) return;
  s.page<SetupPage>()->busy = true;
  ops::start_notifier("uninstall", [wake = wake_of(ui)] { ops::notify_uninstall_done(wake); });
}

std::optional<bool> setup_click(UiState& ui, const PaletteClick& click, PaletteServices&) {
  switch (click.element.kind) {
    case EK::SetupBack: close_setup_page(palette_of(ui.palette_state)); return true;
    case EK::SetupPrimaryButton: start_install(ui); return true;
    case EK::SetupSecondButton: start_uninstall(ui); return true;
    case EK::SetupSwitch: flip_switch(ui, static_cast<std::size_t>(click.element.index)); return true;
    // This switch is a stored setting, not an integration: it changes without a request, and the
    // settings are marked only when set reports a change.
    case EK::SetupExtraSwitch:
      if (store::takeover_new_window.set(!store::takeover_new_window())) store::mark_settings_changed();
      return true;
    default: return std::nullopt;
  }
}

// Enter in the folder field installs there; every other key edits it.
std::optional<PageKey> setup_key(UiState& ui, const platform::KeyInput& key, std::uint32_t, PaletteServices&) {
  if (!is_key(key, platform::KeyCode::Enter) && !is_key(key, platform::KeyCode::NumpadEnter)) return std::nullopt;
  start_install(ui);
  return PageKey::Changed;
}

// Moves value toward target by a share of what is left. With dt 0.016 the step is 0.16, so 0 goes
// to 0.16 and then to 0.2944 on the way to 1. The cap of 1 keeps a long frame from overshooting,
// and the last 0.002 snaps to the target so that the exact comparisons in setup_frame can end the
// motion.
float ease(float value, float target, float dt) {
  const float step = std::min(dt * kSwitchEase, 1.0F);
  const float next = value + (target - value) * step;
  return std::abs(next - target) < 0.002F ? target : next;
}

bool setup_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width, std::uint32_t window_height,
                 float dt) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<SetupPage>()) return false;
  SetupPage& page = *s.page<SetupPage>();
  // The hint wraps inside the panel less 64, but not below 60: a panel 700 wide gives 636.
  const float width = std::max(palette_rect(s, window_width, window_height).width - 64, 60.0F);
  // Wrapping again only on a change of more than half a pixel keeps the text layout out of
  // ordinary frames.
  if (std::abs(width - page.hint_wrap_width) > 0.5F) wrap_setup_hint(page, fonts, width);
  // With animations off a step of 1 makes ease land on the target in this very frame.
  const float step = store::animations() ? dt : 1.0F;
  bool moving = false;
  for (std::size_t i = 0; i < 4; ++i) {
    page.switch_values[i] = ease(page.switch_values[i], page.switch_states[i] ? 1.0F : 0.0F, step);
    moving |= page.switch_values[i] != (page.switch_states[i] ? 1.0F : 0.0F);
  }
  const float takeover = store::takeover_new_window() ? 1.0F : 0.0F;
  page.new_window_value = ease(page.new_window_value, takeover, step);
  moving |= page.new_window_value != takeover;
  bool pulsing = page.busy;
  for (const bool busy : page.switch_busy) pulsing |= busy;
  // The phase advances 4 radians a second and wraps at a full turn, about every 1.57 s. It uses dt
  // itself, so the pulse runs with animations off too.
  if (pulsing) page.phase = std::fmod(page.phase + 4 * dt, 6.2831853F);
  return moving || pulsing;
}

}  // namespace

std::optional<std::filesystem::path> user_applications_install_dir() {
  const auto home = platform::home_dir();
  if (!home) return std::nullopt;
  return *home / "Applications" / "quorin";
}

std::optional<std::string> read_installed_version(const std::filesystem::path& folder) {
  const auto text = base::read_bounded_file(folder / "version.txt", base::FileKind::VersionMarker);
  if (!text) return std::nullopt;
  // Only the first line counts: "1.4\nnotes" has its newline at 3 and gives "1.4". Without a
  // newline find returns npos, and the limit sets the cut instead.
  const std::string_view version =
      base::trim(std::string_view(*text).substr(0, std::min(text->find('\n'), kVersionMarkerLimit)));
  if (version.empty()) return std::nullopt;
  return std::string(version);
}

// Without a home folder the field stays empty, and start_install does nothing until a path is
// typed.
void open_setup_page(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  const auto folder = user_applications_install_dir();
  text::clear_text_field(s.query);
  if (folder) text::insert_text(s.query, folder->string(), fonts);
  text::select_all_text(s.query);
  filter_palette(s);
  s.show(build_setup_page(fonts, current_status(folder)));
}

// The button and the Enter key both end here, so the checks against a second request and an empty
// folder sit here and not in the callers.
void start_install(UiState& ui) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<SetupPage>() || s.page<SetupPage>()->busy || query_folder(s).empty()) return;
  s.page<SetupPage>()->busy = true;
  ops::start_notifier("install", [wake = wake_of(ui)] { ops::notify_install_done(wake); });
}

// An unavailable request only raises a toast; any other code goes into the activity record as one
// success or one failure. Both happen even when the page has been closed meanwhile.
void report_setup_result(UiState& ui, text::FontContext& fonts, const ops::SetupOutcome& outcome) {
  PaletteState& s = palette_of(ui.palette_state);
  if (outcome.code == ops::kSetupUnavailable) {
    push_toast(ui.toasts, ToastKind::Neutral, std::string(i18n::tr(i18n::TextId::toast_setup_unsupported)));
  } else {
    const bool ok = outcome.code == 0;
    ops::record_activity_counts(outcome.request == ops::SetupRequest::install ? store::ActivityKind::sys_install
                                                                               : store::ActivityKind::sys_uninstall,
                                ok ? 1 : 0, ok ? 0 : 1);
  }
  if (!s.page<SetupPage>()) return;
  // The installed copy is looked up again in the folder the page names.
  const std::string folder = query_folder(s);
  // An emptied field falls back to the per-user folder for the lookup; the field itself stays
  // empty.
  const auto where = folder.empty() ? user_applications_install_dir() : std::optional(std::filesystem::path(folder));
  SetupPage rebuilt = build_setup_page(fonts, current_status(where));
  // The rebuilt page starts from fresh values, so the switches' state, animation position and
  // pending requests are carried over by hand. The busy flag is left out, as the request it stood
  // for has answered.
  rebuilt.switch_states = s.page<SetupPage>()->switch_states;
  rebuilt.switch_states_at_open = s.page<SetupPage>()->switch_states_at_open;
  rebuilt.switch_values = s.page<SetupPage>()->switch_values;
  rebuilt.switch_busy = s.page<SetupPage>()->switch_busy;
  s.show(std::move(rebuilt));
}

bool shows_setup_page(const UiState& ui) { return ui.palette_state && ui.palette_state->is_open<SetupPage>(); }

// Drains both queues whether or not the page is open, so outcomes are recorded even after it
// closed.
bool take_setup_results(UiState& ui, text::FontContext& fonts) {
  bool changed = false;
  const std::vector<ops::IntegrationOutcome> items = ops::take_integration_outcomes();
  if (!items.empty()) {
    std::uint64_t failed = 0;
    for (const ops::IntegrationOutcome& item : items) {
      // Failures are counted before the page check, so an item that cannot be shown still reaches
      // the record. Three items with one not applied are recorded as 2 and 1.
      if (!item.applied) ++failed;
      if (!shows_setup_page(ui) || item.index >= 4) continue;
      SetupPage& page = *ui.palette_state->page<SetupPage>();
      // The switch takes the value the outcome reports, applied or not, so a refused flip moves
      // back.
      page.switch_states[item.index] = item.value != 0;
      page.switch_states_at_open[item.index] = item.value != 0;
      page.switch_busy[item.index] = false;
    }
    ops::record_activity_counts(store::ActivityKind::sys_integ, items.size() - failed, failed);
    changed = true;
  }
  for (const ops::SetupOutcome& outcome : ops::take_setup_outcomes()) {
    report_setup_result(ui, fonts, outcome);
    changed = true;
  }
  return changed;
}

void register_setup_page() {
  register_setup_page_hooks();
  register_subpage_painter(SettingsPage::setup, draw_setup_page);
  register_settings_page_actions(SettingsPage::setup, SettingsPageActions{
                                                          .click = setup_click,
                                                          .key = setup_key,
                                                          .frame = setup_frame,
                                                          .pointer_moved = nullptr,
                                                          .pointer_released = nullptr,
                                                      });
}

}  // namespace quorin::ui
