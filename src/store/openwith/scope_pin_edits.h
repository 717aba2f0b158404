#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "store/openwith/open_with_pins.h"

namespace quorin::store {

// Edits of the pins of one scope (none: every file type), counted among
// that scope's pins only. Each tells whether the list changed.

// Appends the program unless the scope already holds it.
bool pin_program_to_scope(std::vector<OpenWithPin>& pins, const std::optional<std::string>& scope,
                          const std::string& name, const std::string& program);
// Removes the scope's n-th pin.
bool remove_scope_pin(std::vector<OpenWithPin>& pins, const std::optional<std::string>& scope, std::size_t n);
// Swaps the scope's n-th pin with the one before it (up) or after it.
bool move_scope_pin(std::vector<OpenWithPin>& pins, const std::optional<std::string>& scope, std::size_t n, bool up);

}  // namespace quorin::store
