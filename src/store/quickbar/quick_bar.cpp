/*
 * Holds the quick bar record for the whole process and edits it under one mutex. Readers get a
 * copy, while edits replace the record or move or remove a single item. An edit that takes effect
 * raises the revision by one, so a holder of a copy can tell that it is out of date; a refused or
 * ineffective edit leaves content and revision alone.
 */
#include "store/quickbar/quick_bar.h"

#include <mutex>
#include <utility>

#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

struct SharedQuickBar {
  std::mutex mutex;
  QuickBarSettings settings;
};

SharedQuickBar& shared_quick_bar() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new SharedQuickBar();
  return *value;
}

}  // namespace

std::vector<QuickBarItem> default_quick_bar() {
  using enum Action;
  return {CopyFiles, CutFiles,  PasteFiles,          QuickBarSeparator{}, NewFolder, Rename,
          QuickBarSeparator{}, Undo, Refresh, QuickBarSeparator{}, Delete};
}

bool is_default_quick_bar(const std::vector<QuickBarItem>& items) { return items == default_quick_bar(); }

bool same_quick_bar_settings(const QuickBarSettings& a, const QuickBarSettings& b) {
  // A new field has to be compared here as well: set_quick_bar_settings discards a record that
  // counts as equal, so a change to that field alone would be lost.
  return a.items == b.items && a.favbar_root == b.favbar_root && a.tools == b.tools && a.favorites == b.favorites &&
         a.layout == b.layout && a.labels == b.labels && a.tools_scale == b.tools_scale &&
         a.favorites_scale == b.favorites_scale;
}

QuickBarSettings quick_bar_settings() {
  SharedQuickBar& bar = shared_quick_bar();
  std::lock_guard lock(bar.mutex);
  return bar.settings;
}

bool set_quick_bar_settings(const QuickBarSettings& settings) {
  SharedQuickBar& bar = shared_quick_bar();
  std::lock_guard lock(bar.mutex);
  if (same_quick_bar_settings(bar.settings, settings)) return false;
  // The live count is kept across the assignment, because the revision in the argument comes from
  // the caller and may be older.
  const std::uint64_t revision = bar.settings.revision;
  bar.settings = settings;
  bar.settings.revision = revision + 1;
  return true;
}

bool move_quickbar_item(std::size_t from, std::size_t to) {
  SharedQuickBar& bar = shared_quick_bar();
  std::lock_guard lock(bar.mutex);
  std::vector<QuickBarItem>& items = bar.settings.items;
  // The gaps `from` and `from + 1` lie on either side of the item, so both would leave it in
  // place.
  if (from >= items.size() || to > items.size() || to == from || to == from + 1) return false;
  QuickBarItem item = std::move(items[from]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
  // The erase moved the later gaps down by one. For A B C D with from 0 and to 3, it leaves B C D,
  // `to` becomes 2 and the result is B C A D.
  if (from < to) --to;
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
  ++bar.settings.revision;
  return true;
}

bool remove_quickbar_item(std::size_t index) {
  SharedQuickBar& bar = shared_quick_bar();
  std::lock_guard lock(bar.mutex);
  std::vector<QuickBarItem>& items = bar.settings.items;
  if (index >= items.size()) return false;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  ++bar.settings.revision;
  return true;
}

std::size_t quickbar_row_count(QuickBarLayout layout, bool tools, bool favorites) {
  if (layout == QuickBarLayout::off) return 0;
  // With both rows shown, split gives 2 and merged gives 1.
  if (tools) return layout == QuickBarLayout::split && favorites ? 2 : 1;
  return favorites ? 1 : 0;
}

namespace detail {
void reset_quick_bar() {
  SharedQuickBar& bar = shared_quick_bar();
  std::lock_guard lock(bar.mutex);
  // This also puts the revision back to 0, unlike the edits above, which raise it.
  bar.settings = QuickBarSettings{};
}
}  // namespace detail

}  // namespace quorin::store
