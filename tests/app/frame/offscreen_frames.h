#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "gpu/gpu_warmup.h"
#include "gpu/ui_renderer.h"
#include "support/env_guard.h"
#include "text/font_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::testing {

// A window's frame as the program composes it (its own painters, the
// active theme), drawn on the software Vulkan driver into RGBA bytes.
class OffscreenFrames {
 public:
  explicit OffscreenFrames(text::FontContext& fonts);
  ~OffscreenFrames();

  // False when no device could be made; the failure was reported.
  bool ready() const { return renderer_ != nullptr; }

  // The frame of `ui` in a window of width × height, its panes laid out
  // in the window less a 2-px margin; none (reported) when drawing failed.
  std::optional<std::vector<std::uint8_t>> render(ui::UiState& ui, std::uint32_t width, std::uint32_t height);

 private:
  text::FontContext& fonts_;
  EnvGuard env_;
  std::optional<gpu::GpuContext> context_;
  std::unique_ptr<gpu::UiRenderer> renderer_;
};

// The colour of the pixel at (x, y) of an RGBA image `width` wide.
std::array<int, 3> pixel_at(const std::vector<std::uint8_t>& image, std::uint32_t width, float x, float y);

}  // namespace quorin::testing
