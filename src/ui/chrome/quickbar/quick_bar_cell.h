#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "store/keys/action.h"
#include "store/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar.h"

namespace quorin::ui {

// Icon kinds the bar draws besides the action icons.
inline constexpr std::uint8_t kFolderIcon = 6;
inline constexpr std::uint8_t kOverflowIcon = 15;

// The vector icon of an action, or kNoIcon for actions shown by label only.
std::uint8_t quick_bar_action_icon(store::Action action);

QuickBarCellKind quick_bar_cell_kind(const store::QuickBarItem& item);

// A cell's width from its kind, icon, label mode, label width and row scale.
float quick_bar_cell_width(const QuickBarCell& cell, store::QuickBarLabels labels);

// Whether the item at `index` can run now, by the enable word (one bit per
// action id, set while the action's need is met); items other than actions
// always can.
bool quick_bar_action_on(std::span<const store::QuickBarItem> items, std::size_t index, std::uint64_t enable);

}  // namespace quorin::ui
