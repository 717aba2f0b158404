/*
 * Finds a free name for a layout by trying the base and then numbered variants against the named
 * entries. The name is not reserved, so it stays free only until the entries change.
 */
#include "store/layouts/layout_names.h"

#include <algorithm>

#include <fmt/format.h>

#include "i18n/text_lookup.h"

namespace quorin::store {

namespace {

bool name_taken(std::span<const LayoutEntry> entries, std::string_view name) {
  return std::ranges::any_of(entries, [&](const LayoutEntry& e) { return !e.unnamed && e.name == name; });
}

}  // namespace

std::string unique_layout_name(std::span<const LayoutEntry> entries, std::string_view base) {
  if (!name_taken(entries, base)) return std::string(base);
  // Starts at 2 and fills gaps: with "Layout" and "Layout 3" taken the result is "Layout 2". The
  // list is finite, so some number is free.
  for (std::uint64_t n = 2;; ++n) {
    std::string candidate = fmt::format("{} {}", base, n);
    if (!name_taken(entries, candidate)) return candidate;
  }
}

std::string default_layout_name(std::span<const LayoutEntry> entries) {
  return unique_layout_name(entries, i18n::tr(i18n::TextId::layout_default_name));
}

}  // namespace quorin::store
