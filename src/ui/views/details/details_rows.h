#pragma once

#include <cstddef>
#include <cstdint>

#include <optional>
#include <string_view>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/list_layout.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/file_view/cut_items.h"
#include "ui/views/shared_labels/shared_labels.h"

namespace quorin::ui {

struct BatchRenameSession;

// What the details view hands the row painter.
struct DetailsRowsArgs {
  std::size_t layer = 0;
  const Tab& tab;
  const ui::ListLayout& layout;
  const DetailColumnPositions& columns;
  float view_x = 0;
  float rows_top = 0;
  float view_width = 0;
  float view_height = 0;  // of the rows area below the column header
  float row_height = 0;
  std::uint16_t pixel_size = 14;
  bool focused = false;
  const SharedLabels& labels;
  float y_min = 0;
  float y_max = 0;
  const gpu::WindowIcons* icons = nullptr;  // none: rows show no icons
  // The Age column's clock: Unix seconds and the local zone's offset.
  std::int64_t now = 0;
  std::int64_t utc_offset = 0;
  bool spaced_ages = true;
  // Lowered to the next moment an Age text changes (Unix seconds).
  std::optional<std::int64_t>* repaint = nullptr;
  // The group whose header is highlighted (the pointer is on it).
  std::optional<std::size_t> highlighted_group;
  // Whether a path is cut to the file clipboard; such rows are dimmed.
  // None while nothing is cut.
  const CutQuery* cut = nullptr;
  // The batch-rename bar open on this tab: rows it renames show their new
  // names. None while it is closed.
  const BatchRenameSession* batch = nullptr;
  // The item whose name the inline rename editor covers: its row shows no
  // name and no marks. Empty while nothing is renamed here.
  std::string_view renaming;
};

// The "…" that cuts row and group labels: the tab's own, shaped at its
// item size, until it has one the window's.
const text::TextLayout& item_ellipsis(const Tab& tab, const SharedLabels& labels);

// Backgrounds, icons, names and detail cells of rows [first, end), then the
// headers of a grouped list that lie between the y limits.
void draw_details_rows(gpu::FrameLayers& layers, const DetailsRowsArgs& args, std::size_t first, std::size_t end);

}  // namespace quorin::ui
