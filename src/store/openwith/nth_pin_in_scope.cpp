/*
 * Walks the list once and counts only pins of the given scope, turning a position within that
 * scope into an index in the whole list.
 */
#include "store/openwith/nth_pin_in_scope.h"

namespace quorin::store {

std::optional<std::size_t> nth_pin_in_scope(const std::vector<OpenWithPin>& pins,
                                             const std::optional<std::string>& extension, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < pins.size(); ++i) {
    if (pins[i].extension != extension) continue;
    if (seen == n) return i;
    ++seen;
  }
  return std::nullopt;
}

}  // namespace quorin::store
