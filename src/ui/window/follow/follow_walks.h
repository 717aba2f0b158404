#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/window/follow/follow_state.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

// The window's groups (pane ids) in tree order, depth first.
std::vector<std::uint32_t> window_group_ids(const UiState& ui);

// Adds each group of another window that a preview of this window follows,
// unless `targets` holds it already; tree order, then tab order.
void add_remote_follow_targets(const UiState& ui, std::vector<WindowGroup>& targets);

// The group of another window a preview follows, if it does.
std::optional<WindowGroup> remote_group_followed(const fs::PreviewView& preview);

// What the group offers a preview that follows it: its item (its folder
// when nothing is chosen there); none when it has no folder tab.
std::optional<std::string> group_offered_item(const UiState& ui, std::uint32_t pane_id);

// The group of another window that the pointer points at through this
// window: the source of the preview whose follow button it is on, or a
// remote row of the open follow menu.
std::optional<WindowGroup> pointed_remote_group(const UiState& ui);

// Points the preview at tab `tab_index` of pane `pane_id` at the target
// a restored follow resolved to; nothing when that tab is gone or is no
// preview.
void set_restored_follow(UiState& ui, std::uint32_t pane_id, std::size_t tab_index, fs::PreviewFollow target);

}  // namespace quorin::ui
