#pragma once

#include <cstdint>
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

// What the window's toasts ask of the frames after this one.
enum class ToastMotion : std::uint8_t {
  None,      // no toast is left: no frame is needed for them
  Counting,  // every toast sits in its place; only the countdown bars
             // shrink, following the clock
  Sliding,   // a toast fades in or out
};

// A frame's toast work before painting: texts laid out, every toast aged
// unless the pointer rests on a shown one, expired toasts removed. Toasts
// that remain want further frames, as motion while one slides.
ToastMotion step_toasts(ToastList& list, text::FontContext& fonts, const base::Clock& clock,
                        const ToastFrameArea& area);

}  // namespace quorin::ui
