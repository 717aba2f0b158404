/*
 * Converts between the sidebar settings and a SidebarRecord. Scalars live in their own atomics,
 * while the section order sits behind a lock in this file and is stored only after valid_order
 * accepts it.
 */
#include "store/settings/sidebar_settings.h"

#include <bitset>

#include "store/settings/locked_value.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_table.h"

namespace quorin::store {
namespace {

LockedValue<std::optional<std::vector<std::uint8_t>>>& order() {
  static LockedValue<std::optional<std::vector<std::uint8_t>>> value;
  return value;
}

bool valid_order(const std::vector<std::uint8_t>& ids) {
  std::bitset<kSidebarSectionCount> seen;
  for (std::uint8_t id : ids) {
    // The range test must come first, since bitset::test throws for an id of 7 or more. A partial
    // list such as {2, 0} passes.
    if (id >= kSidebarSectionCount || seen.test(id)) {
      return false;
    }
    seen.set(id);
  }
  return !ids.empty();
}

}  // namespace

// False means either a refused order or one equal to the stored order.
bool set_sidebar_order(const std::vector<std::uint8_t>& ids) { return valid_order(ids) && order().set(ids); }

std::optional<std::vector<std::uint8_t>> sidebar_section_order() { return order().get(); }

SidebarRecord sidebar_settings_record() {
  SidebarRecord r;
  r.open = sidebar_expanded();
  // A stored 0 means no width, so the field stays empty.
  if (sidebar_width() > 0) r.width = sidebar_width();
  if (sidebar_width_wide() > 0) r.wide_width = sidebar_width_wide();
  r.section_order = sidebar_section_order();
  return r;
}

bool store_sidebar_record(const SidebarRecord& record) {
  // Each step uses |= because a short-circuiting || would skip the remaining setters after the
  // first change.
  bool changed = sidebar_expanded.set(record.open);
  changed |= sidebar_collapsed.set(static_cast<std::uint8_t>(record.collapsed_mask & 0x3F));
  if (record.width) changed |= sidebar_width.set(*record.width);
  if (record.wide_width) changed |= sidebar_width_wide.set(*record.wide_width);
  if (record.section_order) changed |= set_sidebar_order(*record.section_order);
  return changed;
}

namespace detail {
// The open flag and both widths are table settings, which reset_all_settings_for_tests restores
// itself.
void reset_sidebar_settings() {
  sidebar_hidden.reset();
  sidebar_collapsed.reset();
  order().reset();
}
}  // namespace detail

}  // namespace quorin::store
