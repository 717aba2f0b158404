#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/window/state/drop_places.h"

namespace quorin::ui {

struct UiState;
struct PaneArea;

// The fixed name each reason travels with.
std::string_view drop_refusal_name(DropRefusal reason);

// A candidate folder judged: a location that cannot receive files, a
// dragged item that is the folder itself, or the folder the items came
// from (for another program: every one of its folders) refuse the drop.
DropTargetResult check_drop_target(std::string_view folder, std::uint32_t pane_id, DropPlace place,
                                   std::span<const std::string> source_folders, std::span<const std::string> paths);

// What a drop at the window point (logical pixels) would land on: a tab of
// a pane's strip, a folder row of the details view, else the folder the
// pane's active tab shows.
DropTargetResult drop_target_at(const UiState& ui, const DragSource& source, std::span<const std::string> paths,
                                const PaneArea& area, float x, float y);

}  // namespace quorin::ui
