#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/clock.h"
#include "text/text_layout.h"

namespace quorin::ui {

// The kind tells the toast's side-bar colour and how long it stays.
enum class ToastKind : std::uint8_t {
  Neutral = 0,  // secondary text colour
  Accent = 1,   // accent colour
  Error = 2,    // danger colour, stays longer
};

// The action byte of "no button".
inline constexpr std::uint8_t kNoToastAction = 255;

// A button a caller asks for: its label (an already translated text) and
// the action byte the click handler gets. An action of kNoToastAction means
// no button.
struct ToastButton {
  std::uint8_t action = kNoToastAction;
  std::string label;
  // The activity entry the action works on, for buttons that undo one.
  std::optional<std::uint64_t> entry = std::nullopt;
  bool operator==(const ToastButton&) const = default;
};

// A toast's texts as laid out for drawing and hit-testing: the message
// wrapped into lines and the button labels, at the font size they were
// shaped at.
struct ToastShapes {
  text::TextLayout message;
  std::optional<text::TextLayout> button0;
  std::optional<text::TextLayout> button1;
  float font_size = 0;
};

// A transient notice. Ages in seconds while no toast is hovered and goes
// away after its duration and a short fade-out.
struct Toast {
  std::optional<ToastButton> button0;  // the rightmost button
  std::optional<ToastButton> button1;
  std::string message;
  float age = 0;
  float duration = 0;
  bool sticky = false;  // the progress toast updated in place
  ToastKind kind = ToastKind::Neutral;
  // When the toast last aged; none until its first tick, so a toast never
  // ages for time before it was shown.
  std::optional<base::SteadyTime> ticked_at;
  // Made before the frame that first shows the toast (shape_toasts); a
  // changed message drops them.
  std::shared_ptr<const ToastShapes> shapes;
};

// A window's toasts, newest last.
struct ToastList {
  std::vector<Toast> toasts;
};

// A window shows (and hit-tests) only this many of the newest toasts; older
// ones wait behind them and keep ageing.
inline constexpr std::size_t kVisibleToasts = 4;
// The fade-out after a toast's duration; it is removed when that ends too.
inline constexpr float kToastFadeOutSeconds = 0.22f;
inline constexpr float kToastFadeInSeconds = 0.16f;
inline constexpr float kStickyToastSeconds = 3600.0f;

// Appends a toast with the duration its kind and buttons give under the
// toast duration setting, age 0, not sticky.
void build_toast(ToastList& list, ToastKind kind, std::string message, std::optional<ToastButton> button0,
                 std::optional<ToastButton> button1);
// The call every feature uses: at most one button, shown as button 1.
void push_toast(ToastList& list, ToastKind kind, std::string message, std::optional<ToastButton> button = {});

// Shows or updates the one sticky progress toast: an existing one gets the
// message, kind Neutral and another hour from now; else a new one is added.
void upsert_sticky_toast(ToastList& list, std::string message);
// Nothing happens for an index past the end.
void remove_toast(ToastList& list, std::size_t index);
// Takes away every button for which `stale` holds (an undo whose state is
// gone), so the toast shows only its message; true when any went.
bool withdraw_toast_buttons(ToastList& list, const std::function<bool(const ToastButton&)>& stale);

// Index of the oldest toast shown; the shown ones run from here to the end.
std::size_t first_visible_toast(const ToastList& list);

// One frame's ageing: every toast ages by the time since its last tick,
// unless the pointer is over a shown toast (then all of them hold still);
// then the expired ones go.
void tick_toasts(ToastList& list, const base::Clock& clock, bool pointer_over_toast);
// Removes every toast whose age has reached its duration plus the fade-out.
void expire_toasts(ToastList& list);

}  // namespace quorin::ui
