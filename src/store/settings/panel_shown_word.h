#pragma once

#include <optional>
#include <string_view>

namespace quorin::store {

// A panel's shown state as the store files write it: "off" for a hidden
// panel, "pin" for a shown one.
constexpr std::string_view panel_shown_word(bool hidden) { return hidden ? "off" : "pin"; }

// Whether a panel is hidden, from "off", "pin" or "auto" (shown); none for
// any other word.
constexpr std::optional<bool> parse_panel_hidden(std::string_view word) {
  if (word == "pin" || word == "auto") return false;
  if (word == "off") return true;
  return std::nullopt;
}

}  // namespace quorin::store
