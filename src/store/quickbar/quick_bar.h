#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/keys/action.h"

namespace quorin::store {

// The payloads a quick bar button can carry besides a bindable action.
struct QuickBarCommand {  // a custom command, by id
  std::string id;
  bool operator==(const QuickBarCommand&) const = default;
};
struct QuickBarBookmark {  // a saved path
  std::string path;
  bool operator==(const QuickBarBookmark&) const = default;
};
struct QuickBarFolder {  // a bookmark folder, shown as a drop-down of its bookmarks
  std::uint32_t id = 0;
  bool operator==(const QuickBarFolder&) const = default;
};
struct QuickBarSeparator {
  bool operator==(const QuickBarSeparator&) const = default;
};
struct QuickBarSpring {  // takes the free width
  bool operator==(const QuickBarSpring&) const = default;
};

// One entry of the quick bar; the alternative's index is the item's tag.
using QuickBarItem =
    std::variant<Action, QuickBarCommand, QuickBarBookmark, QuickBarFolder, QuickBarSeparator, QuickBarSpring>;

enum class QuickBarLayout : std::uint8_t { off = 0, merged = 1, split = 2 };
enum class QuickBarLabels : std::uint8_t { icon = 0, icon_text = 1, text = 2 };

// The row scales a step stands for, in percent.
inline constexpr std::array<std::uint32_t, 5> kQuickBarScales = {80, 90, 100, 125, 150};
inline constexpr std::uint8_t kDefaultQuickBarScale = 3;

// The eleven built-in buttons: copy, cut, paste | new folder, rename | undo,
// refresh | delete.
std::vector<QuickBarItem> default_quick_bar();
bool is_default_quick_bar(const std::vector<QuickBarItem>& items);

// The content and style of the quick bar, one record shared by every window.
// `revision` counts the changes of every other field.
struct QuickBarSettings {
  std::vector<QuickBarItem> items = default_quick_bar();
  std::optional<std::uint32_t> favbar_root;  // the folder whose bookmarks fill the favourites row
  std::uint64_t revision = 0;
  bool tools = true;
  bool favorites = true;
  QuickBarLayout layout = QuickBarLayout::merged;
  QuickBarLabels labels = QuickBarLabels::icon;
  std::uint8_t tools_scale = kDefaultQuickBarScale;  // a step of kQuickBarScales
  std::uint8_t favorites_scale = kDefaultQuickBarScale;
};

// Whether every field but the revision is equal.
bool same_quick_bar_settings(const QuickBarSettings& a, const QuickBarSettings& b);

// A copy of the record, taken under its lock.
QuickBarSettings quick_bar_settings();

// Replaces every field but the revision; when anything differed the revision
// is increased and the result is true.
bool set_quick_bar_settings(const QuickBarSettings& settings);

// Moves the item at `from` to the gap `to` (0 before the first item, the
// length after the last). False, with nothing changed, when `from` is no
// index, `to` lies past the end, or the item would land where it is.
bool move_quickbar_item(std::size_t from, std::size_t to);

// Removes the item at `index`; false when there is none.
bool remove_quickbar_item(std::size_t index);

// How many rows the bar takes: none when off; with the tools row shown, two
// only for the split layout with the favourites row shown too, else one;
// without it, one for a shown favourites row.
std::size_t quickbar_row_count(QuickBarLayout layout, bool tools, bool favorites);

}  // namespace quorin::store
