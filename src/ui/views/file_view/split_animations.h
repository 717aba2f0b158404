#pragma once

namespace quorin::ui {

struct PaneNode;

// Moves every split of the tree by one frame: its shown ratio springs to
// its target (0.35 s) and a swap's offset to 0 (0.28 s); splits at rest
// are left alone. True while any split still moves.
bool step_split_animations(PaneNode& node, float frame_time);

}  // namespace quorin::ui
