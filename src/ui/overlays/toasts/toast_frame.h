#pragma once

#include <optional>
#include <utility>

#include "base/clock.h"
#include "text/font_context.h"
#include "ui/overlays/toasts/toast.h"

namespace quorin::ui {

// Where the window's toasts are laid out and where the pointer is, in
// window pixels; the pointer is none while it is outside the window.
struct ToastFrameArea {
  float width = 0;
  float height = 0;
  std::optional<std::pair<float, float>> pointer;
};

// A frame's toast work before painting: texts laid out, every toast aged
// unless the pointer rests on a shown one, expired toasts removed. True
// while toasts remain: they fade and count down, so the window wants
// further frames.
bool step_toasts(ToastList& list, text::FontContext& fonts, const base::Clock& clock, const ToastFrameArea& area);

}  // namespace quorin::ui
