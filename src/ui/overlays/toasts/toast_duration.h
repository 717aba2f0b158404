#pragma once

#include <cstdint>

#include "ui/overlays/toasts/toast.h"

namespace quorin::ui {

// The factor of the toast duration setting: 0, 1, 2, 3 give 0.6, 1, 2, 4;
// values above 3 count as 3.
float toast_ttl_factor(std::uint8_t setting);

// Seconds a toast stays before it fades: 6 with a button, else 2.6 (5 for
// errors), times the factor.
float toast_duration(ToastKind kind, bool has_button, float factor);

}  // namespace quorin::ui
