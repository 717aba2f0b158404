/*
 * Runs the setup page: opening, presses, keys, the switches' animation and the requests behind the
 * buttons. The query field is the folder input, so it is filled on opening, read when a request
 * starts and emptied on closing. A request marks the page or one switch busy, then starts a
 * notifier. The answer comes back through report_result or show_integration, which must cope with
 * a page that has closed meanwhile. Busy flags keep a second request from starting before the
 * first has answered.
 */
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/record_activity.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/setup/install_folder.h"
#include "ui/overlays/palette/pages/setup/setup.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

constexpr float kSwitchEase = 10;

std::string query_folder(const PaletteState& s) { return std::string(base::trim(s.query.text)); }

// Covers a share of the remaining distance each frame: at dt 0.016 the share is 0.16, so 0 moves
// to 0.16 and then to about 0.29 on the way to 1. The share is capped at 1, so a long frame lands
// on the target and can't overshoot. The last 0.002 is snapped, because step compares for equality
// to know when the movement has ended.
float ease(float value, float target, float dt) {
  const float step = std::min(dt * kSwitchEase, 1.0F);
  const float next = value + (target - value) * step;
  return std::abs(next - target) < 0.002F ? target : next;
}

}  // namespace

void Setup::open(PageServices& services) {
  PaletteState& s = services.palette();
  text::FontContext& fonts = services.fonts();
  const auto folder = user_applications_install_dir();
  text::clear_text_field(s.query);
  // Without a home folder the field stays empty, and start_install does nothing until a folder is
  // typed.
  if (folder) text::insert_text(s.query, folder->string(), fonts);
  text::select_all_text(s.query);
  filter_palette(s);
  s.show(build_setup_page(fonts, setup_status_of(folder)));
}

std::optional<bool> Setup::press(PageServices& services, const PaletteClick& click) {
  switch (click.element.kind) {
    case EK::SetupBack:
    case EK::HeaderBack: close(services.palette()); return true;
    case EK::SetupPrimaryButton: start_install(services); return true;
    case EK::SetupSecondButton: start_uninstall(services); return true;
    case EK::SetupSwitch: flip_switch(services, static_cast<std::size_t>(click.element.index)); return true;
    case EK::SetupExtraSwitch:
      // The notice is given only when set returns true. This switch is a plain setting, so it
      // needs no request and no busy flag.
      if (store::takeover_new_window.set(!store::takeover_new_window())) store::mark_settings_changed();
      return true;
    default: return std::nullopt;
  }
}

bool Setup::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool Setup::drag(PageServices&, const PagePointer&) { return false; }

// Enter in the folder field installs there; every other key is the
// palette's (the folder field is its query).
std::optional<PageKey> Setup::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  if (!is_key(key, platform::KeyCode::Enter) && !is_key(key, platform::KeyCode::NumpadEnter)) return std::nullopt;
  // Enter counts as handled even when start_install declines, as it does while busy or with an
  // empty folder.
  start_install(services);
  return PageKey::Changed;
}

// Nothing the page shows is kept in a store it would read again; the
// new-window switch follows its setting every frame.
void Setup::refresh(PageServices&) {}

void Setup::relayout(PageServices& services) {
  if (SetupPage* page = services.palette().page<SetupPage>()) reshape_setup_page(*page, services.fonts());
}

// The query is the install folder, read when a request starts.
void Setup::query_edited(State&, PaletteState&, text::FontContext&) {}

// Wraps the hint to the panel, moves the switches towards their states
// and pulses while a request runs.
bool Setup::step(PageServices& services, const PageFrame& frame, float dt) {
  SetupPage* open = services.palette().page<SetupPage>();
  if (open == nullptr) return false;
  SetupPage& page = *open;
  const float width = std::max(frame.panel.width - 64, 60.0F);
  // Wrapping again is kept for a real change of width, more than half a pixel. A panel 400 wide
  // gives 336, and very narrow panels stop at 60.
  if (std::abs(width - page.hint_wrap_width) > 0.5F) wrap_setup_hint(page, services.fonts(), width);
  // With animations off, a step of 1 is multiplied by 10 in ease and capped, so switches jump to
  // their state in one frame.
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
  // Takes dt and not step, so the pulse runs at the same speed with animations off. The phase
  // grows by 4 a second and wraps at a full turn, about every 1.57 seconds.
  if (pulsing) page.phase = std::fmod(page.phase + 4 * dt, 6.2831853F);
  return moving || pulsing;
}

// The folder line is the settings view's own query field.
std::optional<SubpageInput> Setup::input(const State&, const PaletteState&) { return std::nullopt; }

// Typing edits the install folder in the query field.
PageTyping Setup::typing(const State&) { return PageTyping{.into_filter = false, .edit_open = false}; }

void Setup::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool Setup::hover(State&, const SettingsElement&) { return false; }  // nothing of its own to highlight

void Setup::start_install(PageServices& services) {
  PaletteState& s = services.palette();
  SetupPage* page = s.page<SetupPage>();
  // A folder of blanks counts as empty, since query_folder trims it.
  if (page == nullptr || page->busy || query_folder(s).empty()) return;
  page->busy = true;
  // The closure holds the waker and no pointer to the page, which may be closed or replaced before
  // the answer arrives.
  ops::start_notifier("install", [wake = services.waker()] { ops::notify_install_done(wake); });
}

void Setup::start_uninstall(PageServices& services) {
  PaletteState& s = services.palette();
  SetupPage* page = s.page<SetupPage>();
  if (page == nullptr || page->busy || !page->installed_version || query_folder(s).empty()) return;
  page->busy = true;
  ops::start_notifier("uninstall", [wake = services.waker()] { ops::notify_uninstall_done(wake); });
}

void Setup::flip_switch(PageServices& services, std::size_t n) {
  PaletteState& s = services.palette();
  SetupPage* open = s.page<SetupPage>();
  // The range test must come before switch_busy is indexed.
  if (open == nullptr || open->busy || n >= 4 || open->switch_busy[n]) return;
  SetupPage& page = *open;
  // Flipped before the request, so the switch moves at once; show_integration later sets whatever
  // state came back.
  page.switch_states[n] = !page.switch_states[n];
  // Without an installation the switch only says what the next install does.
  if (!page.installed_version || query_folder(s).empty()) return;
  page.switch_busy[n] = true;
  const auto index = static_cast<std::uint8_t>(n);
  // Taken after the flip, so the request carries the new state.
  const std::uint8_t value = page.switch_states[n] ? 1 : 0;
  ops::start_notifier("set-integration",
                      [index, value, wake = services.waker()] { ops::notify_integration_set(index, value, wake); });
}

bool Setup::close(PaletteState& palette) {
  // A page that isn't open returns before the query is touched, which may then hold an ordinary
  // search.
  if (!palette.is_open<SetupPage>()) return false;
  palette.close<SetupPage>();
  text::clear_text_field(palette.query);
  filter_palette(palette);
  return true;
}

void Setup::report_result(PageServices& services, const ops::SetupOutcome& outcome) {
  // An unavailable setup gets a notice but no activity entry. Other outcomes are recorded as one
  // success for code 0, or one failure.
  if (outcome.code == ops::kSetupUnavailable) {
    push_toast(services.toasts(), ToastKind::Neutral, std::string(i18n::tr(i18n::TextId::toast_setup_unsupported)));
  } else {
    const bool ok = outcome.code == 0;
    ops::record_activity_counts(outcome.request == ops::SetupRequest::install ? store::ActivityKind::sys_install
                                                                               : store::ActivityKind::sys_uninstall,
                                ok ? 1 : 0, ok ? 0 : 1);
  }
  PaletteState& s = services.palette();
  const SetupPage* shown = s.page<SetupPage>();
  // The notice and the activity entry above are made even when the page has closed.
  if (shown == nullptr) return;
  // The installed copy is looked up again in the folder the page names.
  const std::string folder = query_folder(s);
  const auto where = folder.empty() ? user_applications_install_dir() : std::optional(std::filesystem::path(folder));
  SetupPage rebuilt = build_setup_page(services.fonts(), setup_status_of(where));
  // Only the switches' fields are carried over. The busy flag is not, which ends the wait begun by
  // start_install or start_uninstall. All copying has to be done before show, since shown points
  // at the page being replaced.
  rebuilt.switch_states = shown->switch_states;
  rebuilt.switch_states_at_open = shown->switch_states_at_open;
  rebuilt.switch_values = shown->switch_values;
  rebuilt.switch_busy = shown->switch_busy;
  s.show(std::move(rebuilt));
}

void Setup::show_integration(PageServices& services, const ops::IntegrationOutcome& outcome) {
  SetupPage* page = services.palette().page<SetupPage>();
  if (page == nullptr || outcome.index >= 4) return;
  // The answer decides, not the earlier flip: a switch turned on whose answer is 0 eases back to
  // off.
  page->switch_states[outcome.index] = outcome.value != 0;
  page->switch_states_at_open[outcome.index] = outcome.value != 0;
  page->switch_busy[outcome.index] = false;
}

}  // namespace quorin::ui::pages
