/*
 * Keeps the order and visibility of the optional columns, and converts them to and from text. The
 * order is a list without repeats, while hidden kinds are a bit mask over that list. Parsing takes
 * the default set as the list of permitted kinds, so changing the defaults also changes what
 * stored text may contain. Both parsing and direct edits of the mask go through
 * set_hidden_columns, which keeps at least one column visible.
 */
#include "store/settings/column_set.h"

#include <algorithm>

#include "store/config/config_values.h"

namespace quorin::store {
namespace {

constexpr std::uint8_t bit_of(ColumnKind kind) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind)); }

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

std::uint8_t order_kinds_mask(const ColumnSet& set) {
  std::uint8_t mask = 0;
  for (const ColumnKind kind : set.order) mask |= bit_of(kind);
  return mask;
}

bool is_last_visible_column(const ColumnSet& set, ColumnKind kind) {
  // Removes the hidden kinds and then `kind` from the mask; zero means nothing else is shown. With
  // date, type and size in order (19), type hidden (2) and size asked about (16), 1 is left, so
  // date would remain.
  return (order_kinds_mask(set) & ~set.hidden & ~bit_of(kind)) == 0;
}

void set_hidden_columns(ColumnSet& set, std::uint8_t mask) {
  const std::uint8_t present = order_kinds_mask(set);
  mask &= present;
  // A mask equal to `present` would leave an empty view, so it is replaced by 0 instead of being
  // applied in part.
  set.hidden = mask == present ? 0 : mask;
}

std::optional<ColumnKind> neighbour_visible_column(const ColumnSet& set, ColumnKind kind, bool forward) {
  // Hidden kinds are filtered out first, so a neighbour is the next column on screen even when
  // hidden ones lie between in the order.
  std::vector<ColumnKind> shown;
  for (const ColumnKind k : set.order) {
    if ((set.hidden & bit_of(k)) == 0) shown.push_back(k);
  }
  const auto it = std::ranges::find(shown, kind);
  if (it == shown.end()) return std::nullopt;
  if (forward) {
    if (it + 1 == shown.end()) return std::nullopt;
    return *(it + 1);
  }
  if (it == shown.begin()) return std::nullopt;
  return *(it - 1);
}

void move_column(ColumnSet& set, ColumnKind kind, ColumnKind target) {
  const auto from = std::ranges::find(set.order, kind);
  const auto to = std::ranges::find(set.order, target);
  if (from == set.order.end() || to == set.order.end()) return;
  // Taken as an index before the erase, which invalidates both iterators. Moving the first of A,
  // B, C onto C gives index 2, and inserting there after the erase yields B, C, A.
  const auto target_index = to - set.order.begin();
  set.order.erase(from);
  set.order.insert(set.order.begin() + target_index, kind);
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
    // The first mention of a kind wins, including its "-" mark; a later repeat changes neither
    // place nor visibility.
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
  // Must follow the loop that appends missing kinds. For "-size" alone, the order would otherwise
  // hold just size, the mask would cover all of it, and the hiding would be discarded.
  set_hidden_columns(set, hidden);
  return set;
}

}  // namespace quorin::store
