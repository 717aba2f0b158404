#include "ui/overlays/toasts/toast.h"

#include <algorithm>
#include <chrono>

#include "store/settings/settings_table.h"
#include "ui/overlays/toasts/toast_duration.h"

namespace quorin::ui {
namespace {

std::optional<ToastButton> real_button(std::optional<ToastButton> button) {
  if (button && button->action == kNoToastAction) return std::nullopt;
  return button;
}

}  // namespace

void build_toast(ToastList& list, ToastKind kind, std::string message, std::optional<ToastButton> button0,
                 std::optional<ToastButton> button1) {
  Toast toast;
  toast.button0 = real_button(std::move(button0));
  toast.button1 = real_button(std::move(button1));
  toast.message = std::move(message);
  toast.kind = kind;
  toast.duration = toast_duration(kind, toast.button0 || toast.button1, toast_ttl_factor(store::toast_ttl()));
  list.toasts.push_back(std::move(toast));
}

void push_toast(ToastList& list, ToastKind kind, std::string message, std::optional<ToastButton> button) {
  build_toast(list, kind, std::move(message), std::nullopt, std::move(button));
}

void upsert_sticky_toast(ToastList& list, std::string message) {
  const auto sticky = std::ranges::find_if(list.toasts, &Toast::sticky);
  if (sticky != list.toasts.end()) {
    sticky->message = std::move(message);
    sticky->shapes.reset();
    sticky->kind = ToastKind::Neutral;
    sticky->duration = sticky->age + kStickyToastSeconds;
    return;
  }
  Toast toast;
  toast.message = std::move(message);
  toast.duration = kStickyToastSeconds;
  toast.sticky = true;
  list.toasts.push_back(std::move(toast));
}

void remove_toast(ToastList& list, std::size_t index) {
  if (index < list.toasts.size()) list.toasts.erase(list.toasts.begin() + static_cast<std::ptrdiff_t>(index));
}

bool withdraw_toast_buttons(ToastList& list, const std::function<bool(const ToastButton&)>& stale) {
  bool any = false;
  for (Toast& toast : list.toasts) {
    bool withdrawn = false;
    for (std::optional<ToastButton>* button : {&toast.button0, &toast.button1}) {
      if (*button && stale(**button)) {
        button->reset();
        withdrawn = true;
      }
    }
    // The shapes hold the button labels.
    if (withdrawn) toast.shapes.reset();
    any |= withdrawn;
  }
  return any;
}

std::size_t first_visible_toast(const ToastList& list) {
  return list.toasts.size() > kVisibleToasts ? list.toasts.size() - kVisibleToasts : 0;
}

void tick_toasts(ToastList& list, const base::Clock& clock, bool pointer_over_toast) {
  const base::SteadyTime now = clock.now();
  for (Toast& toast : list.toasts) {
    if (toast.ticked_at) {
      const float elapsed = std::chrono::duration<float>(now - *toast.ticked_at).count();
      // The pointer holds toasts still, but one that arrived under it still
      // fades in: otherwise it would take a place and never be seen.
      if (!pointer_over_toast) {
        toast.age += elapsed;
      } else if (toast.age < kToastFadeInSeconds) {
        toast.age = std::min(toast.age + elapsed, kToastFadeInSeconds);
      }
    }
    toast.ticked_at = now;
  }
  expire_toasts(list);
}

void expire_toasts(ToastList& list) {
  std::erase_if(list.toasts, [](const Toast& t) { return t.age >= t.duration + kToastFadeOutSeconds; });
}

}  // namespace quorin::ui
