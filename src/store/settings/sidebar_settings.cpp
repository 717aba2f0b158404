#include "store/settings/sidebar_settings.h"

#include <bitset>

#include "store/settings/locked_value.h"
#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

LockedValue<std::optional<std::vector<std::uint8_t>>>& order() {
  static LockedValue<std::optional<std::vector<std::uint8_t>>> value;
  return value;
}

bool valid_order(const std::vector<std::uint8_t>& ids) {
  std::bitset<kSidebarSectionCount> seen;
  for (std::uint8_t id : ids) {
    if (id >= kSidebarSectionCount || seen.test(id)) {
      return false;
    }
    seen.set(id);
  }
  return !ids.empty();
}

}  // namespace

bool set_sidebar_order(const std::vector<std::uint8_t>& ids) { return valid_order(ids) && order().set(ids); }

std::optional<std::vector<std::uint8_t>> sidebar_section_order() { return order().get(); }

namespace detail {
void reset_sidebar_settings() {
  sidebar_hidden.reset();
  sidebar_collapsed.reset();
  order().reset();
}
}  // namespace detail

}  // namespace quorin::store
