#include "ui/window/frame/ui_deadlines.h"

#include <algorithm>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"

namespace quorin::ui {
namespace {

std::optional<UiInstant> delayed_rename_due(const UiState& ui) {
  const auto& press = ui.pointer.delayed_folder_press;
  return press ? std::optional<UiInstant>(press->due) : std::nullopt;
}

}  // namespace

std::optional<UiInstant> tooltip_wake_time(const UiState& ui) {
  const auto& tip = ui.sidebar_tip;
  if (!tip || tip->flag != 0 || tip->appear >= kHoverTipShown) return std::nullopt;
  return tip->start + kHoverTipDelay;
}

bool reveal_waiting_tooltip(UiState& ui, UiInstant now) {
  const auto at = tooltip_wake_time(ui);
  if (!at || now < *at) return false;
  ui.sidebar_tip->appear = std::max(ui.sidebar_tip->appear, kHoverTipShown);
  return true;
}

std::optional<UiInstant> ui_wake_deadline(const UiState& ui) {
  std::optional<UiInstant> earliest;
  for (const auto& at : {ui.frame.inbox.flush_again_at, tooltip_wake_time(ui), delayed_rename_due(ui),
                         filter_search_due(ui.sidebar->filter)}) {
    if (at && (!earliest || *at < *earliest)) earliest = at;
  }
  return earliest;
}

}  // namespace quorin::ui
