/*
 * Resolves a point over the open drop-down to a drop target and the rect that marks it. It starts
 * with the whole list and the folder item's bookmark folder, then narrows to a row when the hit
 * test finds one, and the entry there may replace the bookmark folder or add a disk folder.
 */
#include "ui/chrome/quickbar/quick_bar_dropdown_drop.h"

#include <filesystem>
#include <system_error>
#include <variant>

#include "store/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"

namespace quorin::ui {

namespace {

bool is_folder_on_disk(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing, so a missing
  // path is simply not a folder.
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::optional<QuickBarDropDownDrop> quick_bar_dropdown_drop_at(const QuickBar& bar, const QuickBarLayout& layout,
                                                               float window_width, float x, float y) {
  if (!bar.dropdown || bar.style.rows == 0 || bar.dropdown->cell >= bar.items.size()) return std::nullopt;
  const auto* folder = std::get_if<store::QuickBarFolder>(&bar.items[bar.dropdown->cell]);
  if (folder == nullptr) return std::nullopt;
  const QuickBarView view{.bar = bar, .layout = layout, .width = window_width, .metrics = current_quick_bar_metrics()};
  const std::optional<Rect> list = quick_bar_dropdown_rect(bar, layout, window_width, view.metrics);
  if (!list || !inside_rect(*list, x, y)) return std::nullopt;
  QuickBarDropDownDrop drop{.folder = std::nullopt, .bookmark_folder = folder->id, .mark = *list};
  // All enable bits are set, so no action counts as disabled in this hit test.
  const QuickBarHit hit = quick_bar_hit(view, x, y, ~std::uint64_t{0});
  const std::size_t count = bar.dropdown->entries.size();
  if (hit.kind != QuickBarHitKind::dropdown_row || hit.payload >= count) return drop;
  const QuickBarDropDownEntry& entry = bar.dropdown->entries[hit.payload];
  // Rows start 4 px into the list, from its first visible entry.
  const float row_height = quick_bar_popup_row_height(view.metrics);
  // The payload indexes all entries, not just the visible ones: with entry 3 shown first, a hit on
  // entry 5 marks row 2.
  const auto row = static_cast<float>(hit.payload - quick_bar_popup_first_row(bar.dropdown->first_row, count));
  drop.mark = Rect{list->x + 4, list->y + 4 + row * row_height, list->width - 8, row_height};
  if (entry.is_folder) {
    drop.bookmark_folder = entry.folder_id;
  } else if (entry.path && is_folder_on_disk(*entry.path)) {
    drop.folder = entry.path;
  }
  return drop;
}

}  // namespace quorin::ui
