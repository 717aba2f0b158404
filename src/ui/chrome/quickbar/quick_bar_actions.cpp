/*
 * Turns a press on the bar, already resolved to a hit kind and payload, into a change of the bar's
 * pop-up state or a call on QuickBarServices. Item and overflow-row presses share one dispatch on
 * the item's type, while drop-down rows act on the entries fetched when the list was opened. The
 * bar's items are indexed directly by cell, so a press must use indices from the same build of the
 * bar. Separately, a drag capture is combined with the layout geometry into a drop slot.
 */
#include "ui/chrome/quickbar/quick_bar_actions.h"

#include <type_traits>
#include <variant>

#include "ui/kit/input/drag_capture.h"

namespace quorin::ui {

namespace {

// A folder item's drop-down opens, or closes when it is open for that item.
void toggle_dropdown(QuickBar& bar, std::size_t cell, std::uint32_t folder_id, QuickBarServices& services) {
  // Only the cell is compared, so a second press also closes the list after it has moved on to a
  // sub-folder's level, which keeps the same cell.
  if (bar.dropdown && bar.dropdown->cell == cell) {
    bar.dropdown.reset();
    return;
  }
  bar.dropdown = QuickBarDropDown{.cell = cell, .entries = services.folder_entries(folder_id)};
}

// Runs what the item stands for. A folder opens its drop-down only when
// pressed on the bar itself (`on_bar`); in the overflow menu it does nothing
// more.
void run_item(QuickBar& bar, std::size_t cell, bool on_bar, QuickBarServices& services) {
  std::visit(
      [&](const auto& item) {
        using Item = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<Item, store::Action>) {
          services.set_pending_action(item);
        } else if constexpr (std::is_same_v<Item, store::QuickBarCommand>) {
          services.run_command(item.id, quick_bar_command_context(services.focused_selection()));
        } else if constexpr (std::is_same_v<Item, store::QuickBarBookmark>) {
          services.navigate_in_place(item.path);
        } else if constexpr (std::is_same_v<Item, store::QuickBarFolder>) {
          if (on_bar) toggle_dropdown(bar, cell, item.id, services);
        }
      },
      bar.items[cell]);
}

bool choose_dropdown_entry(QuickBar& bar, std::size_t index, QuickBarServices& services) {
  if (!bar.dropdown || index >= bar.dropdown->entries.size()) return false;
  // Copied, because resetting or replacing the drop-down below destroys the vector this entry
  // lives in.
  const QuickBarDropDownEntry entry = bar.dropdown->entries[index];
  if (entry.is_folder) {
    // The next level replaces the list under the same item.
    bar.dropdown = QuickBarDropDown{.cell = bar.dropdown->cell, .entries = services.folder_entries(entry.folder_id)};
    return true;
  }
  bar.dropdown.reset();
  // A bookmark entry without a path still closes the list and counts as a change.
  if (entry.path) services.navigate_in_place(*entry.path);
  return true;
}

}  // namespace

bool refresh_quick_bar(QuickBar& bar, QuickBarServices& services) {
  const QuickBarRevisions now = services.current_revisions();
  // Before the first build `built_from` is empty and equals no revisions, so the first call
  // rebuilds.
  if (bar.built_from == now) return false;
  services.rebuild(bar);
  // Stamps the counters read before the rebuild: if one moves during it, the next call sees a
  // difference and builds again.
  bar.built_from = now;
  return true;
}

ops::CommandContext quick_bar_command_context(const FocusedSelection& selection) {
  ops::CommandContext context;
  context.items = selection.items;
  context.folder_count = selection.folder_count;
  if (!selection.location.empty()) context.folder = selection.location;
  context.background = selection.items.empty();
  return context;
}

bool activate_quick_bar(QuickBar& bar, QuickBarHitKind kind, std::size_t payload, QuickBarServices& services) {
  switch (kind) {
    case QuickBarHitKind::overflow_button:
      bar.overflow_open = !bar.overflow_open;
      bar.overflow_scroll = 0;
      bar.dropdown.reset();
      return true;
    case QuickBarHitKind::overflow_row:
      // Overflow rows carry a cell index too, not a row number. An index past the items leaves the
      // menu as it was.
      if (payload >= bar.items.size()) return false;
      bar.overflow_open = false;
      bar.overflow_scroll = 0;
      run_item(bar, payload, /*on_bar=*/false, services);
      return true;
    case QuickBarHitKind::item:
      if (payload >= bar.items.size()) return false;
      bar.overflow_open = false;
      bar.overflow_scroll = 0;
      run_item(bar, payload, /*on_bar=*/true, services);
      return true;
    case QuickBarHitKind::dropdown_row: return choose_dropdown_entry(bar, payload, services);
    case QuickBarHitKind::disabled_item:
    case QuickBarHitKind::nothing: break;
  }
  return false;
}

QuickBarDropSlot quick_bar_drop_slot(const DragCapture& capture, float x, float y,
                                     const QuickBarDropGeometry& geometry) {
  const auto* drag = std::get_if<capture::QuickBarItemDrag>(&capture);
  if (drag == nullptr || !drag->started) return {};
  const std::size_t cell = drag->item;
  const auto position = geometry.drag_position(cell, x, y, drag->grab_x, drag->grab_y);
  // A dragged item without a place yields the default slot, whose kind is no_drag, so the drop
  // target isn't asked for.
  if (!position) return {};
  const auto [kind, value] = geometry.drop_target(cell, x, y);
  return QuickBarDropSlot{.kind = kind, .value = value, .cell = cell, .x = position->first, .y = position->second};
}

}  // namespace quorin::ui
