/*
 * Collects requests as bits plus one text factor, and hands them over in one go.
 */
#include "ui/kit/paint/relayout_requests.h"

#include <utility>

namespace quorin::ui {

void request_relayout_elsewhere(RelayoutRequests& pending, RelayoutKind kind, float factor) {
  // Must run before the bit is set, since the bit tells a first factor from a further one: 1.5 and
  // then 2 give 3.
  if (kind == RelayoutKind::Texts) pending.text_factor = pending.has(kind) ? pending.text_factor * factor : factor;
  pending.kinds = static_cast<std::uint8_t>(pending.kinds | (1U << static_cast<unsigned>(kind)));
}

std::optional<RelayoutRequests> take_relayout_requests(RelayoutRequests& pending) {
  if (pending.empty()) return std::nullopt;
  return std::exchange(pending, RelayoutRequests{});
}

}  // namespace quorin::ui
