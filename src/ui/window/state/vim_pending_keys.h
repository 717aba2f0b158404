#pragma once

#include <cstdint>
#include <optional>

namespace quorin::ui {

// What the vim layer has taken so far of a two-key command: its first key
// and a count (0 = none, at most 9999). The file view keeps one with a
// visual-mode flag, the sidebar another without.
struct VimPendingKeys {
  std::optional<char32_t> key{};
  std::uint16_t count = 0;
  bool visual = false;

  bool pending() const { return key.has_value() || count != 0; }
};

}  // namespace quorin::ui
