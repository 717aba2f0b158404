/*
 * Restarts a folder tab's listing and returns every index of its entries as they stand afterwards:
 * three entries give 0, 1, 2.
 */
#include "ui/tabs/tab_refresh.h"

#include <numeric>

#include "fs/tabs/navigation.h"

namespace quorin::ui {

std::vector<std::size_t> refresh_tab_in_place(fs::FileTab& tab, const fs::TabContext& ctx) {
  if (!fs::is_folder_tab(tab)) return {};
  fs::restart_listing(tab, ctx);
  std::vector<std::size_t> all(tab.entries.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  return all;
}

}  // namespace quorin::ui
