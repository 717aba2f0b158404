#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ops/commands/command_context.h"
#include "store/keys/action.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/chrome/quickbar/quick_bar.h"

namespace quorin::ui {

// The focused tab's selected paths, how many of them are folders, and its
// location.
struct FocusedSelection {
  std::vector<std::string> items{};
  std::size_t folder_count = 0;
  std::string location{};
};

// What the quick bar's operations ask of the rest of the window.
class QuickBarServices {
 public:
  virtual ~QuickBarServices() = default;
  virtual QuickBarRevisions current_revisions() const = 0;
  // Builds the bar's items from the quick-bar settings and the bookmarks.
  virtual void rebuild(QuickBar& bar) = 0;
  // The children of a bookmark folder, for its drop-down.
  virtual std::vector<QuickBarDropDownEntry> folder_entries(std::uint32_t folder_id) = 0;
  // Navigates the focused tab to the path in place.
  virtual void navigate_in_place(std::string_view path) = 0;
  // Makes the action the window's pending action.
  virtual void set_pending_action(store::Action action) = 0;
  virtual void run_command(std::string_view id, const ops::CommandContext& context) = 0;
  virtual FocusedSelection focused_selection() const = 0;
};

// Rebuilds the window's bar when a counter it was built from moved; true
// when it did.
bool refresh_quick_bar(QuickBar& bar, QuickBarServices& services);

// The context a command item runs with: the focused tab's selection, its
// location as the folder, and empty space when nothing is selected.
ops::CommandContext quick_bar_command_context(const FocusedSelection& selection);

// Carries out a press on the bar. The overflow button flips the overflow
// menu and closes the drop-down. An item (directly or as an overflow row,
// which closes the menu): an action becomes the pending action, a command
// runs, a bookmark opens in place, a folder opens its drop-down or closes it
// when it is open for that item. A drop-down row opens a sub-folder's level
// or navigates to a bookmark. True when something changed.
bool activate_quick_bar(QuickBar& bar, QuickBarHitKind kind, std::size_t payload, QuickBarServices& services);

// Where a dragged item would land.
enum class QuickBarDropKind : std::int8_t {
  no_drag = -2,     // no item drag under way
  no_target = -1,
  among_tools = 0,  // insert before the tool item `value`
  into_folder = 1,  // into the folder item `value`
  away = 2,         // off the bar
};

struct QuickBarDropSlot {
  QuickBarDropKind kind = QuickBarDropKind::no_drag;
  std::uint64_t value = 0;
  std::size_t cell = 0;  // the dragged item
  float x = 0;           // where it is drawn
  float y = 0;
  bool operator==(const QuickBarDropSlot&) const = default;
};

// The bar's laid-out geometry as the drop slot needs it.
class QuickBarDropGeometry {
 public:
  virtual ~QuickBarDropGeometry() = default;
  // The drop target of the dragged cell at the pointer.
  virtual std::pair<QuickBarDropKind, std::uint64_t> drop_target(std::size_t cell, float x, float y) const = 0;
  // Where the dragged cell is drawn for the pointer and the grab offset;
  // none when it has no place in the layout.
  virtual std::optional<std::pair<float, float>> drag_position(std::size_t cell, float x, float y, float grab_x,
                                                               float grab_y) const = 0;
};

// While a quick-bar item drag that passed its threshold is under way: the
// drop target at the pointer (x, y), the dragged item and where it is drawn.
// Otherwise, and when the item has no place in the layout, kind no_drag.
QuickBarDropSlot quick_bar_drop_slot(const DragCapture& capture, float x, float y,
                                     const QuickBarDropGeometry& geometry);

}  // namespace quorin::ui
