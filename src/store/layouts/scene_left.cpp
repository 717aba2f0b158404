/*
 * Decides whether and where the scene a window leaves is kept, and tells the caller through a
 * note. A scene with an active layout id is settled inside the first branch, so it never reaches
 * the should_keep_unnamed test. Only a layout written back puts a replaced snapshot into the note.
 */
#include "store/layouts/scene_left.h"

#include <utility>

#include "store/layouts/layout_entry_label.h"

namespace quorin::store {

std::optional<SceneLeftNote> keep_scene_left(LayoutLibrary& library, const WindowSnapshot& scene,
                                             const SceneLeaving& leaving, const SnapshotCodec& codec) {
  if (leaving.active) {
    const auto index = find_layout(library.entries, *leaving.active);
    if (!index) return std::nullopt;
    LayoutEntry& entry = library.entries[*index];
    const std::string name(layout_entry_label(entry));
    if (entry.locked) {
      if (leaving.to_unnamed_slot || snapshots_equal(entry.snapshot, scene, codec)) return std::nullopt;
      store_unnamed_snapshot(library, scene);
      return SceneLeftNote{.kind = ActivityKind::lay_kept, .name = name, .replaced = std::nullopt};
    }
    // This has to be copied before the store: entry refers into the library, so afterwards the old
    // snapshot could no longer be read from it.
    WindowSnapshot before = entry.snapshot;
    store_layout_snapshot(library, entry.id, scene);
    return SceneLeftNote{.kind = ActivityKind::lay_back,
                         .name = name,
                         .replaced = std::pair{*leaving.active, std::move(before)}};
  }
  if (leaving.to_unnamed_slot || !should_keep_unnamed(library.entries, scene, leaving.next, codec)) return std::nullopt;
  store_unnamed_snapshot(library, scene);
  return SceneLeftNote{};
}

}  // namespace quorin::store
