#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/activity/activity_entry.h"
#include "store/layouts/layout_library.h"
#include "store/session/snapshot_codec.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

// What a window is about to show instead of its current scene.
struct SceneLeaving {
  // The layout the window shows now, if any.
  std::optional<std::uint64_t> active;
  // The snapshot the window goes to: a scene equal to it is not worth
  // keeping in the unnamed slot.
  const WindowSnapshot* next = nullptr;
  // The window goes to the unnamed slot itself, which keeps what it holds.
  bool to_unnamed_slot = false;
};

// What keeping the scene did, for the activity entry a switch records:
// "lay_kept" or "lay_back" with the layout's shown name, or "lay_unnamed".
// A layout written back keeps the snapshot it replaced, for the Undo of
// its entry.
struct SceneLeftNote {
  ActivityKind kind = ActivityKind::lay_unnamed;
  std::string name;
  std::optional<std::pair<std::uint64_t, WindowSnapshot>> replaced;
};

// Keeps the scene a window leaves: written back into its unlocked layout;
// for a locked layout kept in the unnamed slot unless it is the layout's
// own snapshot; without a layout kept in the unnamed slot when worth
// keeping (should_keep_unnamed). The unnamed slot as the destination
// keeps what it holds. None when nothing was kept.
std::optional<SceneLeftNote> keep_scene_left(LayoutLibrary& library, const WindowSnapshot& scene,
                                             const SceneLeaving& leaving, const SnapshotCodec& codec);

}  // namespace quorin::store
