#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Which item a tab shows large, where its gallery stands, and the zoom and
// rotation each item was last shown at.

// ---- Gallery ----

// The row the animated gallery position rounds to, within the rows.
std::size_t gallery_row(const Tab& tab);
void gallery_step(Tab& tab, std::int32_t delta);
void set_gallery_target(Tab& tab, float position);
void sync_gallery_to_cursor(Tab& tab);

// Eases the gallery toward its target and the preview rotation toward the
// item's remembered rotation; `dt` in seconds. True while something still
// moves (another frame is wanted).
bool step_gallery_frame(Tab& tab, float dt);

// The rows a gallery strip of `extent` px along its length shows around
// the current row at `pitch` px per thumbnail, widened by 8 rows each way
// for shaping and thumbnails ahead of time: [start, end).
struct GalleryRange {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const GalleryRange&) const = default;
};
GalleryRange gallery_visible_range(const Tab& tab, float extent, float pitch);

// ---- Zoom and rotation ----

inline constexpr float kZoomStep = 1.25F;
inline constexpr float kMaxZoom = 8.0F;
void zoom_in(Tab& tab);
void zoom_out(Tab& tab);
void remember_item_zoom(Tab& tab);
float stored_item_rotation(const Tab& tab);
void restore_item_zoom(Tab& tab);
void set_preview_page(Tab& tab, std::uint32_t page, std::uint32_t page_count);

// ---- The current item ----

struct CurrentItem {
  enum class Kind : std::uint8_t { File = 0, Folder = 1, None = 2 };
  std::size_t entry = 0;
  Kind kind = Kind::None;
};

std::optional<std::size_t> current_entry_index(const Tab& tab);
std::optional<std::string> current_item_path(const Tab& tab);
// The file the tab's preview shows, read and looked up by: a link's target
// (previews are requested under the file they are read from), else as
// `current_item_path`.
std::optional<std::string> current_preview_path(const Tab& tab);
// What the docked info panel or the columns view's preview column shows
// (the gallery stage paints its own item).
CurrentItem current_item(const Tab& tab, bool columns_view_shows_preview);

// The height of the info strip under a preview: the set height, or one
// fitted to three lines of details at the tab's line height.
float effective_info_strip_height(const Tab& tab);
// The fitted height for a line height.
float auto_info_strip_height(float line_height);

}  // namespace quorin::ui
