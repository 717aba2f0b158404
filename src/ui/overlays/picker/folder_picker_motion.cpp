/*
 * Moves the rail: its eased scroll, the fold of a section or bookmark folder, and the drag of its
 * right edge. The folding group is found again in the rail on each query, so the block follows
 * rebuilds without stored indices. Painting and hit testing both go through the same block and
 * offset, which keeps clicks on the rows as drawn. The frame step rebuilds the rail once a shut
 * group comes to rest.
 */
#include "ui/overlays/picker/folder_picker_motion.h"

#include <algorithm>
#include <cmath>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/chrome/sidebar/model_rows.h"

namespace quorin::ui {

namespace {

// The drawn first row closes this share of its distance a second.
constexpr float kScrollEaseRate = 18.0F;
constexpr float kScrollSnap = 0.01F;

bool heads_group(const RailRow& row, const FoldGroup& group) {
  switch (group.kind) {
    case FoldGroup::Kind::Section: return row.kind == RailRowKind::header && row.section == group.section_kind;
    case FoldGroup::Kind::BookmarkFolder:
      return row.kind == RailRowKind::bookmark_folder && row.bookmark_folder == group.bookmark_folder;
    case FoldGroup::Kind::None: return false;
  }
  return false;
}

// The rows under the group's head: a section's up to the next header, a
// bookmark folder's while they are deeper.
std::size_t group_rows(const std::vector<RailRow>& rail, std::size_t head) {
  // For a folder at depth 1 followed by depths 2, 3 and 1 the count is 2. A header ignores depth
  // and stops only at the next header or the end.
  const RailRow& h = rail[head];
  std::size_t end = head + 1;
  while (end < rail.size() && rail[end].kind != RailRowKind::header &&
         (h.kind == RailRowKind::header || rail[end].depth > h.depth)) {
    ++end;
  }
  return end - head - 1;
}

}  // namespace

AnimatedRun folder_picker_expanding_block(const FolderPicker& picker) {
  const FoldAnimation& fold = picker.fold;
  if (fold.group.kind == FoldGroup::Kind::None) return {};
  const auto head = std::find_if(picker.rail.begin(), picker.rail.end(),
                                 [&](const RailRow& row) { return heads_group(row, fold.group); });
  // The group's head can be missing from the rail; then no block moves.
  if (head == picker.rail.end()) return {};
  const auto at = static_cast<std::size_t>(head - picker.rail.begin());
  return AnimatedRun{
      .start = at + 1, .count = group_rows(picker.rail, at), .progress = std::clamp(fold.value, 0.0F, 1.0F)};
}

float rail_scroll_offset(const FolderPicker& picker, const AnimatedRun& block) {
  const float shown = std::max(picker.rail_scroll_shown, 0.0F);
  const float whole = std::floor(shown);
  // The fraction is added after the whole row is placed: 3.5 with no moving block gives 78 + 13 =
  // 91 px.
  return animated_row_y(block, static_cast<std::uint64_t>(whole), kPickerRailRowHeight) +
         (shown - whole) * kPickerRailRowHeight;
}

std::optional<std::size_t> rail_row_at(const FolderPicker& picker, float y) {
  if (y < 0) return std::nullopt;
  const AnimatedRun block = folder_picker_expanding_block(picker);
  // Adds the offset that painting subtracts, turning a position in the rail into one among the
  // rows.
  const std::optional<std::uint64_t> row =
      animated_row_at(block, picker.rail.size(), y + rail_scroll_offset(picker, block), kPickerRailRowHeight);
  if (!row) return std::nullopt;
  return static_cast<std::size_t>(*row);
}

bool step_folder_picker_motion(FolderPicker& picker, text::FontContext& fonts, float step_seconds) {
  bool moving = false;
  const auto target = static_cast<float>(picker.rail_scroll);
  float& shown = picker.rail_scroll_shown;
  if (shown != target) {
    // A 0.01 s step covers 18% of the distance. The cap of 1 keeps a long frame from overshooting,
    // and a negative step counts as 0.
    shown += (target - shown) * std::min(1.0F, std::max(step_seconds, 0.0F) * kScrollEaseRate);
    // Easing by a share never quite arrives, so the last hundredth of a row is jumped; otherwise
    // frames would be asked for endlessly.
    if (std::abs(target - shown) < kScrollSnap) shown = target;
    moving = shown != target;
  }
  if (picker.fold.group.kind != FoldGroup::Kind::None) {
    if (step_fold_animation(picker.fold, step_seconds)) return true;
    // At rest: a shut group's rows leave the rail.
    const bool shut = picker.fold.target <= 0.0F;
    // Cleared before the rebuild, since the rows of a group that is still shutting are kept in the
    // rail.
    picker.fold.group = FoldGroup{};
    if (shut && picker.open) folder_picker_rebuild(picker, fonts);
    // Reports motion once more so that the changed rail gets a frame.
    moving = true;
  }
  return moving;
}

void toggle_rail_bookmark_folder(FolderPicker& picker, Sidebar& sidebar, text::FontContext& fonts,
                                 std::uint32_t folder_id) {
  bool was_collapsed = false;
  {
    // The lock is held for this block only and is released before the rebuilds below.
    const store::LockedBookmarkStore locked = store::lock_bookmark_store();
    // Read before the toggle: a folder that was collapsed is now opening.
    was_collapsed = locked->collapsed.contains(folder_id);
    store::toggle_bookmark_folder(*locked, folder_id);
  }
  store::mark_settings_changed();
  // Set before the rebuild, so a shutting folder counts as moving by the time the rail is built
  // again.
  folder_picker_fold_animation(
      picker.fold, FoldGroup{.kind = FoldGroup::Kind::BookmarkFolder, .bookmark_folder = folder_id}, was_collapsed);
  folder_picker_rebuild(picker, fonts);
  // The sidebar shows the same folders folded or open.
  rebuild_bookmark_rows(sidebar, fonts);
}

void begin_rail_resize(DragCapture& pointer_capture, float grab) {
  pointer_capture = capture::PickerListWidth{.grab = grab};
}

bool drag_rail_edge(const DragCapture& pointer_capture, const FolderPicker& picker, float window_width,
                    float window_height, float x) {
  const auto* drag = std::get_if<capture::PickerListWidth>(&pointer_capture);
  if (drag == nullptr || !picker.open) return false;
  const FolderPickerLayout l = folder_picker_layout(picker, window_width, window_height);
  // With the rail's left at 40 and a grab of 2, a pointer at 262 gives a width of 220.
  const float next = std::clamp((x - drag->grab) - l.list.x, 110.0F, 320.0F);
  // Drops positions that aren't finite and changes under half a pixel, so the setting isn't
  // written for every tiny move.
  if (!std::isfinite(next) || std::abs(next - l.list.width) < 0.5F) return false;
  return store::picker_rail_w.set(next);
}

}  // namespace quorin::ui
