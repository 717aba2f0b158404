/*
 * Moves a tab's gallery position, keeps its preview zoom, page and rotation, and answers which
 * entry the preview shows. Input sets `gallery_target`; each frame `gallery_index` eases after it,
 * and the row the index rounds to becomes the cursor. Zoom and rotation are looked up under the
 * path `current_item_path` gives, so a change of item has to be followed by `restore_item_zoom`.
 */
#include "ui/views/file_view/gallery_position.h"

#include <algorithm>
#include <cmath>

#include "ui/views/file_view/view_metrics.h"
#include "fs/listing/dir_entry.h"
#include "fs/tabs/column_view.h"
#include "fs/tabs/selection.h"

namespace quorin::ui {

namespace {

// The unsigned size minus one wraps when there are no rows, so callers check `tab.rows.empty()`
// first.
float last_row(const Tab& tab) { return static_cast<float>(tab.rows.size() - 1); }

// Moves `value` toward `target` by the share of the distance a frame of
// `dt` seconds covers with time constant `tau`, snapping when within
// `snap`.
void ease(float& value, float target, float dt, float tau, float snap) {
  // The exponential makes the pace independent of the frame rate: at tau 0.07 a frame of 0.016 s
  // covers about 20% of what is left, and two half frames cover as much as one whole.
  value += (target - value) * (1.0F - std::exp(-dt / tau));
  // Assigning the target itself lets `step_gallery_frame` test for arrival with an exact
  // comparison.
  if (std::abs(target - value) < snap) value = target;
}

std::optional<std::string> entry_path(const Tab& tab, std::optional<std::size_t> entry) {
  if (!entry || *entry >= tab.entries.size()) return std::nullopt;
  return tab.entries[*entry].path;
}

}  // namespace

std::size_t gallery_row(const Tab& tab) {
  if (tab.rows.empty()) return 0;
  // The floor at 0 comes before the cast, as casting a negative float to an unsigned type is
  // undefined. With 3 rows an index of 2.6 rounds to 3 and is held at row 2.
  const float rounded = std::max(std::round(tab.gallery_index), 0.0F);
  return std::min(static_cast<std::size_t>(rounded), tab.rows.size() - 1);
}

void gallery_step(Tab& tab, std::int32_t delta) {
  if (tab.rows.empty()) return;
  // Steps add to the target, not to the animated index, so quick repeats each count. Rounding
  // first lands the step on a whole row: 4.4 plus 1 gives 5.
  tab.gallery_target = std::clamp(std::round(tab.gallery_target) + static_cast<float>(delta), 0.0F, last_row(tab));
}

void set_gallery_target(Tab& tab, float position) {
  if (tab.rows.empty()) return;
  // A fraction is kept here; `step_gallery_frame` later draws it to the nearest whole row.
  tab.gallery_target = std::clamp(position, 0.0F, last_row(tab));
}

void sync_gallery_to_cursor(Tab& tab) {
  // With index and target equal there is nothing left to glide, so the gallery jumps.
  const float row = static_cast<float>(fs::cursor_row_or_first(tab));
  tab.gallery_index = row;
  tab.gallery_target = row;
}

bool step_gallery_frame(Tab& tab, float dt) {
  const float rotation_target = stored_item_rotation(tab);
  // Outside the gallery only the rotation moves, and the position is left as it is.
  if (tab.view_mode != fs::ViewMode::Gallery) {
    if (rotation_target == 0.0F && tab.preview_rotation == 0.0F) return false;
    ease(tab.preview_rotation, rotation_target, dt, 0.07F, 0.001F);
    return tab.preview_rotation != rotation_target;
  }
  if (tab.rows.empty()) return false;
  const float settled = std::clamp(std::round(tab.gallery_target), 0.0F, last_row(tab));
  // The pin holds a target between rows for one frame only; it has to be set again before each
  // step, or the target drifts to a whole row, 4.4 to 4.
  if (!tab.gallery_target_pinned) ease(tab.gallery_target, settled, dt, 0.11F, 0.0015F);
  tab.gallery_target_pinned = false;
  // The rows may have become fewer since the target was set, and a pinned target skips the easing
  // toward a clamped value.
  tab.gallery_target = std::clamp(tab.gallery_target, 0.0F, last_row(tab));
  ease(tab.gallery_index, tab.gallery_target, dt, 0.07F, 0.01F);

  // The cursor follows row by row during the glide. `gallery_row` already stands on the new row
  // here, so `restore_item_zoom` finds the new item's values. A row without a path leaves the
  // cursor alone.
  if (auto path = fs::entry_path_at_row(tab, gallery_row(tab)); path && path != tab.cursor) {
    tab.cursor = std::move(path);
    restore_item_zoom(tab);
  }
  // Read again, as the item may have changed since `rotation_target` was taken.
  const float rotation = stored_item_rotation(tab);
  ease(tab.preview_rotation, rotation, dt, 0.07F, 0.001F);
  // A target pinned between rows still asks for another frame once the index has reached it, so
  // that it can settle after the pin is gone.
  const bool settled_whole = tab.gallery_index == tab.gallery_target && std::round(tab.gallery_target) == tab.gallery_target;
  return !(settled_whole && tab.preview_rotation == rotation);
}

GalleryRange gallery_visible_range(const Tab& tab, float extent, float pitch) {
  if (tab.rows.empty()) return {};
  constexpr std::size_t kAhead = 8;
  // Half the strip in thumbnails plus 2 to spare: 800 px at a pitch of 100 gives 6. Around row 20
  // of 100 that is [14, 27), widened below to [6, 35).
  const auto k = static_cast<std::size_t>(std::ceil((extent / 2.0F) / std::max(pitch, 1.0F))) + 2;
  const std::size_t i = gallery_row(tab);
  const std::size_t start = i > k ? i - k : 0;
  const std::size_t end = std::min(tab.rows.size(), i + k + 1);
  return GalleryRange{.start = start > kAhead ? start - kAhead : 0, .end = std::min(tab.rows.size(), end + kAhead)};
}

void zoom_in(Tab& tab) {
  // The cap can cut a step short: from 1 the tenth step would reach 9.3 and stops at 8, so the
  // next `zoom_out` gives 6.4.
  tab.zoom = std::min(tab.zoom * kZoomStep, kMaxZoom);
  remember_item_zoom(tab);
}

void zoom_out(Tab& tab) {
  tab.zoom = std::max(tab.zoom / kZoomStep, 1.0F);
  // The tolerance counts a zoom left a hair above 1 by rounding as unzoomed.
  if (tab.zoom <= 1.001F) {
    tab.preview_pan_x = 0.0F;
    tab.preview_pan_y = 0.0F;
  }
  remember_item_zoom(tab);
}

void remember_item_zoom(Tab& tab) {
  // With no current item the zoom applies to the tab but is not remembered.
  if (auto path = current_item_path(tab)) tab.item_zooms.insert_or_assign(std::move(*path), tab.zoom);
}

float stored_item_rotation(const Tab& tab) {
  const auto path = current_item_path(tab);
  if (!path) return 0.0F;
  const auto found = tab.item_rotations.find(*path);
  return found == tab.item_rotations.end() ? 0.0F : found->second;
}

void restore_item_zoom(Tab& tab) {
  // Pan is not remembered per item, so it starts at zero whatever zoom is found.
  tab.preview_pan_x = 0.0F;
  tab.preview_pan_y = 0.0F;
  tab.zoom = 1.0F;
  if (const auto path = current_item_path(tab)) {
    if (const auto found = tab.item_zooms.find(*path); found != tab.item_zooms.end()) tab.zoom = found->second;
  }
  // Assigned rather than eased, so a new item does not turn from the angle of the one before.
  tab.preview_rotation = stored_item_rotation(tab);
}

void set_preview_page(Tab& tab, std::uint32_t page, std::uint32_t page_count) {
  // A count of 0 gives page 0 instead of wrapping. The 0xFFFF cap keeps the 16-bit cast from
  // wrapping, which would make 70000 into 4464.
  const std::uint32_t last = std::min<std::uint32_t>(page_count > 0 ? page_count - 1 : 0, 0xFFFF);
  const auto clamped = static_cast<std::uint16_t>(std::min(page, last));
  if (tab.current_page != clamped) tab.current_page = clamped;
}

std::optional<std::size_t> current_entry_index(const Tab& tab) {
  switch (tab.view_mode) {
    case fs::ViewMode::Gallery: {
      const std::size_t row = gallery_row(tab);
      // `gallery_row` gives 0 for a tab without rows, which this check catches.
      if (row >= tab.rows.size()) return std::nullopt;
      return tab.rows[row].entry;
    }
    case fs::ViewMode::Columns: return fs::last_column_selection(tab);
    default: return fs::focus_name_index(tab);
  }
}

namespace {

// Only a preview pinned to one file names that file; one that follows a
// pane answers through that pane's tab.
std::optional<std::string> pinned_preview_path(const Tab& tab) {
  // Callers have checked that `tab.preview` is set.
  if (tab.preview->follow.kind == fs::PreviewFollow::Kind::Pin && !tab.preview->follow.path.empty()) {
    return tab.preview->follow.path;
  }
  return std::nullopt;
}

// The entry a folder tab previews; none while its preview is hidden.
std::optional<std::size_t> previewed_entry(const Tab& tab) {
  if (has_side_details(tab) && !side_details_shown(tab)) return std::nullopt;
  if (tab.view_mode == fs::ViewMode::Columns && tab.column_preview_hidden) return std::nullopt;
  return current_entry_index(tab);
}

}  // namespace

std::optional<std::string> current_item_path(const Tab& tab) {
  if (tab.preview) return pinned_preview_path(tab);
  return entry_path(tab, previewed_entry(tab));
}

std::optional<std::string> current_preview_path(const Tab& tab) {
  if (tab.preview) return pinned_preview_path(tab);
  const std::optional<std::size_t> entry = previewed_entry(tab);
  if (!entry || *entry >= tab.entries.size()) return std::nullopt;
  // Zooms and rotations go by the entry's own path, so a link and its target can hold different
  // ones.
  return fs::entry_real_path(tab.entries[*entry]);
}

CurrentItem current_item(const Tab& tab, bool columns_view_shows_preview) {
  if (tab.preview) return {};
  if (has_side_details(tab)) {
    if (!side_details_shown(tab)) return {};
    const auto entry = fs::focus_name_index(tab);
    if (!entry) return {};
    const bool folder = fs::is_real_folder_or_volume(tab.entries[*entry]);
    return CurrentItem{.entry = *entry, .kind = folder ? CurrentItem::Kind::Folder : CurrentItem::Kind::File};
  }
  if (tab.view_mode == fs::ViewMode::Columns && columns_view_shows_preview) {
    if (const auto entry = fs::last_column_selection(tab)) return CurrentItem{.entry = *entry, .kind = CurrentItem::Kind::File};
  }
  return {};
}

float effective_info_strip_height(const Tab& tab) {
  // Hidden wins over a set height, and a set height of 0 means fitted.
  if (tab.info_strip_hidden) return 0.0F;
  if (tab.info_strip_height > 0.0F) return tab.info_strip_height;
  return auto_info_strip_height(item_size(tab));
}

float auto_info_strip_height(float line_height) {
  // A line height of 20 gives 3 × 49 + 20 + 26 = 193.
  return 3.0F * (1.85F * line_height + 12.0F) + line_height + 26.0F;
}

}  // namespace quorin::ui
