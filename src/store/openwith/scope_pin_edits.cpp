/*
 * Edits one scope's pins inside the list that all scopes share, using nth_pin_in_scope to turn a
 * position in the scope into an index.
 */
#include "store/openwith/scope_pin_edits.h"

#include <algorithm>
#include <utility>

#include "store/openwith/nth_pin_in_scope.h"

namespace quorin::store {

bool pin_program_to_scope(std::vector<OpenWithPin>& pins, const std::optional<std::string>& scope,
                          const std::string& name, const std::string& program) {
  // The name is not compared, so pinning a held program under another name changes nothing.
  const bool held = std::any_of(pins.begin(), pins.end(), [&](const OpenWithPin& pin) {
    return pin.extension == scope && pin.program == program;
  });
  if (held || program.empty()) return false;
  pins.push_back(OpenWithPin{.extension = scope, .name = name, .program = program});
  return true;
}

bool remove_scope_pin(std::vector<OpenWithPin>& pins, const std::optional<std::string>& scope, std::size_t n) {
  const std::optional<std::size_t> at = nth_pin_in_scope(pins, scope, n);
  if (!at) return false;
  pins.erase(pins.begin() + static_cast<std::ptrdiff_t>(*at));
  return true;
}

bool move_scope_pin(std::vector<OpenWithPin>& pins, const std::optional<std::string>& scope, std::size_t n, bool up) {
  // n is unsigned, so n - 1 would wrap around at zero.
  if (up && n == 0) return false;
  const std::optional<std::size_t> at = nth_pin_in_scope(pins, scope, n);
  const std::optional<std::size_t> other = nth_pin_in_scope(pins, scope, up ? n - 1 : n + 1);
  if (!at || !other) return false;
  // Pins of other scopes stay put: with scopes .txt, .png, .txt, moving .txt pin 1 up swaps
  // indexes 0 and 2.
  std::swap(pins[*at], pins[*other]);
  return true;
}

}  // namespace quorin::store
