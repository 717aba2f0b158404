#pragma once

// The key text of a list of vim entries, read from the current tables, so
// that a rebound entry shows its new keys wherever the list is shown.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "store/keys/vim_entries.h"

namespace quorin::store {

// The two_key_label of each bound entry of the list, in list order, joined
// by the separator; the UI text for "unbound" when no entry is bound.
std::string vim_entry_list_text(VimScope scope, std::span<const std::uint8_t> entries, std::string_view separator);

}  // namespace quorin::store
