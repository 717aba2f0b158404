/*
 * Finds a layout name that no named entry holds and makes a tab record that differs from a default
 * one only in its location.
 */
#include "store/layouts/new_layout_parts.h"

#include <algorithm>

#include <fmt/format.h>

namespace quorin::store {

std::string unique_layout_name(std::span<const LayoutEntry> entries, std::string_view base) {
  const auto taken = [&](const std::string& name) {
    return std::ranges::any_of(entries, [&](const LayoutEntry& e) { return !e.unnamed && e.name == name; });
  };
  std::string name(base);
  // With "Work" and "Work 2" taken, n stops at 3 and gives "Work 3".
  for (std::size_t n = 2; taken(name); ++n) name = fmt::format("{} {}", base, n);
  return name;
}

TabSnapshot blank_tab_record(std::string_view path) {
  TabSnapshot tab;
  tab.location = std::string(path);
  return tab;
}

}  // namespace quorin::store
