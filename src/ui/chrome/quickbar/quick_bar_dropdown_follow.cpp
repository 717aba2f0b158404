/*
 * Opens, keeps and closes a folder's drop-down while a drag moves over the bar. The pointer is
 * tested against the laid-out items first, and a newly reached folder replaces bar.dropdown with
 * entries read from the bookmark store at that moment. Building those entries also shapes their
 * labels into the window's label map, which is where painting later finds them.
 */
#include "ui/chrome/quickbar/quick_bar_dropdown_follow.h"

#include <string>
#include <utility>
#include <variant>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_paint.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/chrome/quickbar/quick_bar_style.h"

namespace quorin::ui {

namespace {

constexpr float kListGap = 2.0F;  // between a folder item and its list

}  // namespace

std::vector<QuickBarDropDownEntry> quick_bar_dropdown_entries(LabelMap& labels, std::uint32_t folder_id,
                                                             const ui::LabelShaper& shape) {
  std::vector<QuickBarDropDownEntry> entries;
  for (const QuickBarFavourite& child : quick_bar_favourites(store::copy_bookmark_store(), folder_id)) {
    QuickBarDropDownEntry entry{.is_folder = child.is_folder, .folder_id = child.folder_id};
    if (!child.is_folder) entry.path = child.path;
    if (shape) {
      const std::string& name = child.name.empty() ? child.path : child.name;
      // The key is built from entry, so this has to run before the move below. Assigning over an
      // existing label lets a renamed bookmark show its new name.
      if (const auto label = shape(name)) labels.insert_or_assign(quick_bar_entry_label_key(entry), *label);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool follow_quick_bar_folder_dropdown(QuickBar& bar, LabelMap& labels, const QuickBarLayout& layout, float width,
                                      float x, float y, const ui::LabelShaper& shape) {
  const QuickBarView view{.bar = bar, .layout = layout, .width = width, .metrics = current_quick_bar_metrics()};
  const std::optional<std::size_t> item =
      bar.style.rows == 0 ? std::nullopt : quick_bar_item_at(bar, layout.items, x, y);
  // The cell index doubles as an index into bar.items, so it is checked against that list's size
  // before use.
  const auto* folder = item && *item < bar.items.size() ? std::get_if<store::QuickBarFolder>(&bar.items[*item]) : nullptr;
  if (folder != nullptr) {
    // Staying on the same folder keeps the entries read when it opened.
    if (bar.dropdown && bar.dropdown->cell == *item) return false;
    bar.dropdown = QuickBarDropDown{.cell = *item, .entries = quick_bar_dropdown_entries(labels, folder->id, shape)};
    return true;
  }
  // The overflow list counts as a pop-up here too, so moving over it also leaves the drop-down
  // open.
  if (!bar.dropdown || pointer_over_quick_bar_popup(view, x, y)) return false;
  // The list hangs a small gap below its item: crossing that gap on the way
  // down must not close it.
  if (const auto list = quick_bar_dropdown_rect(bar, layout, width, view.metrics);
      list && x >= list->x && x < list->x + list->width && y >= list->y - kListGap && y < list->y) {
    return false;
  }
  bar.dropdown.reset();
  return true;
}

}  // namespace quorin::ui
