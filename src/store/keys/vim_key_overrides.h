#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/keys/vim_entries.h"
#include "store/keys/vim_key_lookup.h"

namespace quorin::store {

// One "vimkey_file", "vimkey_side" or "vimkey_pal" line of config.ini: an
// entry of that scope and its keys (unbound for "none").
struct VimKeyOverride {
  VimScope scope = VimScope::FileView;
  std::uint8_t entry = 0;
  VimKeyPair pair;
  bool operator==(const VimKeyOverride&) const = default;
};

// Reads the value of a line of the scope: the entry's name, white space,
// then "none" or one or two key names ("Space" or one character) apart.
// None for an unknown name, a bad key name or a third key.
std::optional<VimKeyOverride> parse_vim_key_override(VimScope scope, std::string_view value);

// The config.ini section of the entries that differ from their defaults,
// scope by scope in entry order: a blank line, the section comment, one line
// each. Empty when every entry has its default keys.
std::string vim_key_override_section(const std::array<VimKeyPairs, kVimScopeCount>& tables);

// Builds each scope's table from the defaults with the overrides a file held
// written over them, under the table's rules (earlier entries win).
void apply_vim_key_overrides(std::span<const VimKeyOverride> overrides);

}  // namespace quorin::store
