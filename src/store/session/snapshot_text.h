#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "store/config/line_source.h"
#include "store/session/snapshot_codec.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

// The text form of a window's pane tree that session.ini and layouts.ini
// carry inside their own blocks: a "focused " line, then the tree depth-first
// ("S " for a split, "L " for a tab group followed by its tabs' lines). Every
// line ends with a line feed; location and path fields go through
// escape_field.
void write_window_snapshot(std::string& out, const WindowSnapshot& snapshot, const SnapshotCodec& codec);
void write_snapshot_node(std::string& out, const SnapshotNode& node, const SnapshotCodec& codec);

// Splits nested inside one another at most: far more than a window can
// show, and few enough that every walk over a pane tree (building the panes,
// laying them out, writing them back) stays well within the stack.
inline constexpr std::size_t kSnapshotDepthLimit = 256;

// An optional "focused " line and one tree. None when the tree is malformed,
// which includes a tree nested deeper than kSnapshotDepthLimit; inside a tab
// group a bad tab line loses only its tab and bad words on the other lines
// leave defaults. A tree cut short by the end of a source that ends its file
// keeps what was read: a tab group its tabs so far, a split without its
// second child its first. Takes the lines it read from the source.
std::optional<WindowSnapshot> read_window_snapshot(LineSource& lines, const SnapshotCodec& codec);
std::optional<SnapshotNode> read_snapshot_node(LineSource& lines, const SnapshotCodec& codec);

// A history longer than this is written as a window around its current entry.
inline constexpr std::size_t kSnapshotHistoryLimit = 50;
// Entries after the current one that such a window keeps at most.
inline constexpr std::size_t kSnapshotHistoryAfter = 8;

}  // namespace quorin::store
