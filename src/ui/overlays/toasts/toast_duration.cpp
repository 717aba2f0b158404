#include "ui/overlays/toasts/toast_duration.h"

#include <algorithm>
#include <array>

namespace quorin::ui {

float toast_ttl_factor(std::uint8_t setting) {
  constexpr std::array<float, 4> kFactors = {0.6f, 1.0f, 2.0f, 4.0f};
  return kFactors[std::min<std::size_t>(setting, kFactors.size() - 1)];
}

float toast_duration(ToastKind kind, bool has_button, float factor) {
  // A button needs time to be read and reached.
  const float base = has_button ? 6.0f : kind == ToastKind::Error ? 5.0f : 2.6f;
  return base * factor;
}

}  // namespace quorin::ui
