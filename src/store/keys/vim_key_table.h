#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>

#include "store/keys/vim_entries.h"
#include "store/keys/vim_key_lookup.h"

namespace quorin::store {

// One scope's keys: the current pair of each entry and its default.
struct VimKeyTable {
  VimScope scope = VimScope::FileView;
  VimKeyPairs entries;
  VimKeyPairs defaults;
};

// A fresh table holding the scope's defaults.
VimKeyTable new_vim_table(VimScope scope);

// Why a binding was refused.
enum class VimKeyRejectionCode : std::uint8_t {
  Digit = 0,        // digits type counts
  HelpKey = 1,      // "?" opens the key reference (file view and sidebar)
  SequenceKey = 2,  // a single key that already begins a sequence
  SingleKey = 3,    // a sequence whose first key is already bound alone
};
struct VimKeyRejection {
  VimKeyRejectionCode code = VimKeyRejectionCode::Digit;
  VimKey key = kNoVimKey;  // the clashing key, for codes 2 and 3
  bool operator==(const VimKeyRejection&) const = default;
};

// Whether a pair may never be bound in the scope (a digit first, "?" in the
// file view or the sidebar), whatever the rest of the table holds.
std::optional<VimKeyRejectionCode> reserved_vim_key(VimScope scope, VimKeyPair pair);

// The entries set_vim_table makes of a list of pairs (pure): pair i is
// entry i's; a reserved pair, a pair an earlier entry holds and a pair that
// would make a key both single and a sequence prefix leave their entry
// unbound, so earlier entries win.
VimKeyPairs build_vim_entries(VimScope scope, std::span<const VimKeyPair> pairs);

// The process-wide tables, one per scope, each built on first use behind its
// own readers-writer lock: reads take it shared, changes exclusively. Callers
// of the changes mark the settings changed themselves so that config.ini is
// written; the tables keep no dirty flag.

VimKeyPair scope_vim_key(VimScope scope, std::uint8_t entry);
VimKeyPair file_vim_key(std::uint8_t entry);
// A copy of the scope's pairs in entry order.
VimKeyPairs vim_key_pairs(VimScope scope);
// The copies of all three scopes, in scope order.
std::array<VimKeyPairs, kVimScopeCount> all_vim_key_pairs();
// Both unbound, or both bound with equal keys.
bool vim_key_is_default(VimScope scope, std::uint8_t entry);

// Binds the entry; another entry that held exactly this pair loses it and
// is given back. A refusal changes nothing.
std::expected<std::optional<std::uint8_t>, VimKeyRejection> set_vim_key(VimScope scope, std::uint8_t entry,
                                                                        VimKey first, VimKey second);
void unbind_vim_key(VimScope scope, std::uint8_t entry);
// Replaces the whole table by build_vim_entries of the pairs, with the
// defaults refreshed from the built-in tables.
void set_vim_table(VimScope scope, std::span<const VimKeyPair> pairs);
// Puts a fresh table with the defaults in place.
void reset_vim_scope(VimScope scope);
// Grows with every change of any table.
std::uint64_t vim_key_revision();

// The first key of the file view's SplitRight when that is a sequence (the
// window-command prefix), else none.
VimKey window_prefix_key();
// vim_key_takes_count over the sidebar's table.
bool sidebar_key_takes_count(VimKey key);

// The refusal's message in the UI language. Codes 2 and 3 begin with the
// key's name; code 2 ends with "：" and the sequences of the scope's table
// that begin with the key, joined by " / ".
std::string vim_reject_text(VimScope scope, const VimKeyRejection& rejection);

}  // namespace quorin::store
