#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/follow_state.h"
#include "ui/window/walks/preview_walks.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The window's groups (pane ids) in tree order, depth first.
std::vector<std::uint32_t> window_group_ids(const UiState& ui);

// The group of another window a preview follows, if it does.
std::optional<WindowGroup> remote_group_followed(const fs::PreviewView& preview);

// Of the window's preview tabs `previews` (see PreviewIndex): adds each
// group of another window one follows to `targets`, unless it holds it
// already; refreshes the chips of those that follow something in this
// window (one following another window's group waits for the numbers that
// window gives it, see take_followed_items). True when a chip changed.
bool note_window_follows(UiState& ui, std::span<Tab* const> previews, std::vector<WindowGroup>& targets,
                         const TabContext& ctx);

// Each of those previews following a group of another window takes that
// group's item and numbers from `sources`, and its chip follows; true when
// something changed.
bool take_followed_items(UiState& ui, std::span<Tab* const> previews, std::span<const SourceItem> sources,
                         const TabContext& ctx);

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
