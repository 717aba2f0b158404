/*
 * Maps between ids and keys by position: an id's number is the index of its key in the table. The
 * tables must therefore be sorted and in the same order as the ids.
 */
#include "i18n/text_keys.h"

#include <algorithm>

#include "i18n/builtin_tables.h"

namespace quorin::i18n {
namespace {

// Keys are sorted in byte order, which is std::string_view's own order.
template <typename Id, typename Keys>
std::optional<Id> find_key(const Keys& keys, std::string_view key) {
  auto it = std::lower_bound(keys.begin(), keys.end(), key);
  // The search stops at the first key not below the wanted one, which may be a different key or
  // the end.
  if (it == keys.end() || *it != key) return std::nullopt;
  return static_cast<Id>(it - keys.begin());
}

}  // namespace

std::string_view text_key(TextId id) { return kTextKeys[static_cast<std::size_t>(id)]; }

std::optional<TextId> find_text_id(std::string_view key) { return find_key<TextId>(kTextKeys, key); }

std::optional<PluralTextId> find_plural_text_id(std::string_view key) {
  return find_key<PluralTextId>(kPluralKeys, key);
}

}  // namespace quorin::i18n
