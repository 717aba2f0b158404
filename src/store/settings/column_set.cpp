#include "store/settings/column_set.h"

#include <algorithm>

#include "store/config/config_values.h"

namespace quorin::store {
namespace {

constexpr std::uint8_t bit_of(ColumnKind kind) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind)); }

std::uint8_t order_mask(const ColumnSet& set) {
  std::uint8_t mask = 0;
  for (const ColumnKind kind : set.order) mask |= bit_of(kind);
  return mask;
}

std::optional<ColumnKind> kind_named(std::string_view name) {
  for (std::size_t i = 0; i < kColumnKindNames.size(); ++i) {
    if (kColumnKindNames[i] == name) return static_cast<ColumnKind>(i);
  }
  return std::nullopt;
}

}  // namespace

ColumnSet default_column_set(bool this_pc) {
  using enum ColumnKind;
  if (this_pc) return ColumnSet{.order = {Date, Type, Folders, Files, Size}, .hidden = 0, .this_pc = true};
  return ColumnSet{.order = {Age, Date, Type, Folders, Files, Size}, .hidden = 0, .this_pc = false};
}

bool is_default_column_set(const ColumnSet& set) {
  return set.hidden == 0 && set.order == default_column_set(set.this_pc).order;
}

void set_hidden_columns(ColumnSet& set, std::uint8_t mask) {
  const std::uint8_t present = order_mask(set);
  mask &= present;
  set.hidden = mask == present ? 0 : mask;
}

std::string column_set_text(const ColumnSet& set) {
  std::string text;
  for (const ColumnKind kind : set.order) {
    if (!text.empty()) text += ',';
    if (set.hidden & bit_of(kind)) text += '-';
    text += kColumnKindNames[static_cast<std::size_t>(kind)];
  }
  return text;
}

ColumnSet parse_column_set(std::string_view text, bool this_pc) {
  const std::vector<ColumnKind> allowed = default_column_set(this_pc).order;
  ColumnSet set{.order = {}, .hidden = 0, .this_pc = this_pc};
  std::uint8_t hidden = 0;
  for (std::string_view token : split_trimmed(text, ',')) {
    const bool hide = token.starts_with('-');
    if (hide) token.remove_prefix(1);
    const auto kind = kind_named(token);
    if (!kind || std::ranges::find(allowed, *kind) == allowed.end() ||
        std::ranges::find(set.order, *kind) != set.order.end()) {
      continue;
    }
    set.order.push_back(*kind);
    if (hide) hidden |= bit_of(*kind);
  }
  for (const ColumnKind kind : allowed) {
    if (std::ranges::find(set.order, kind) == set.order.end()) set.order.push_back(kind);
  }
  set_hidden_columns(set, hidden);
  return set;
}

}  // namespace quorin::store
