/*
 * Derives a cell's kind, icon and width from its item and the label mode, and reads from a bit
 * mask whether an action can run now.
 */
#include "ui/chrome/quickbar/quick_bar_cell.h"

#include <variant>

namespace quorin::ui {

using store::Action;

std::uint8_t quick_bar_action_icon(Action action) {
  switch (action) {
    case Action::FocusFilter: return 9;
    case Action::NewTab: return 0;
    case Action::SelectAllVisible: return 8;
    case Action::CopyFiles: return 16;
    case Action::CutFiles: return 17;
    case Action::PasteFiles: return 18;
    case Action::Undo: return 14;
    case Action::Rename: return 20;
    case Action::Delete: return 21;
    case Action::GoBack: return 2;
    case Action::GoForward: return 3;
    case Action::GoUp: return 4;
    case Action::ToggleSidebar: return 10;
    case Action::Refresh: return 13;
    case Action::NewFolder: return 19;
    default: return kNoIcon;
  }
}

QuickBarCellKind quick_bar_cell_kind(const store::QuickBarItem& item) {
  // The cast relies on the item variant listing its alternatives in the order of
  // QuickBarCellKind's values; reordering either one breaks it.
  return static_cast<QuickBarCellKind>(item.index());
}

float quick_bar_cell_width(const QuickBarCell& cell, store::QuickBarLabels labels) {
  const float r = cell.scale;
  if (cell.kind == QuickBarCellKind::separator) return 9.0F * r;
  if (cell.kind == QuickBarCellKind::spring) return 0.0F;
  const bool has_icon = cell.icon != kNoIcon;
  if (cell.kind == QuickBarCellKind::action && has_icon && labels == store::QuickBarLabels::icon) return 28.0F * r;
  // A drop-down cell keeps its icon even in text mode. At scale 1 with a 40 px label, this branch
  // gives 56 and the icon-and-label form below gives 80.
  if (!has_icon || (labels == store::QuickBarLabels::text && !cell.has_dropdown)) return 16.0F * r + cell.label_width;
  return 28.0F * r + 4.0F * r + cell.label_width + 8.0F * r;
}

bool quick_bar_action_on(std::span<const store::QuickBarItem> items, std::size_t index, std::uint64_t enable) {
  // An index past the items counts as enabled, as do non-action items.
  if (index >= items.size()) return true;
  const Action* action = std::get_if<Action>(&items[index]);
  if (action == nullptr) return true;
  // Each action needs its own bit in the 64-bit enable word.
  static_assert(store::kActionCount <= 64);
  return ((enable >> store::action_id(*action)) & 1U) != 0;
}

}  // namespace quorin::ui
