#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "gpu/draw_list.h"
#include "gpu/ui_renderer.h"
#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/loads/load_starters.h"
#include "ui/kit/paint/frame_clock.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/frame_theme.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What a window's frame needs from the side that owns the window-system
// window and the GPU.
class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // The refresh rate of the window's display in whole hertz, rounded up.
  virtual std::uint32_t display_refresh_hz() const = 0;
  // The renderer for the window's surface, built for its format; none when
  // it cannot be built (the failure is logged) and the frame stops.
  virtual gpu::UiRenderer* ready_renderer() = 0;
};

// One frame of one window as its steps run: what it reads and what each
// step leaves for the steps after it.
struct FrameRun {
  UiState& ui;
  text::FontContext& fonts;
  ui::TabContext& tab_context;
  FrameHost& host;
  // What the preview steps keep of each tab between frames.
  PreviewFrameMemory& preview_memory;
  // How long the list under a drag has been scrolling by itself, seconds.
  float& drag_scroll_hold;
  // Textures the renderer dropped, for every window to forget.
  std::vector<std::uint64_t>& evicted_textures;
  // Whether the preview-texture notice may show (again): one flag for the
  // whole program, since the windows share their device's textures.
  bool& texture_notice_armed;
  // The surface's physical size and when the frame started.
  std::uint32_t physical_width = 1;
  std::uint32_t physical_height = 1;
  std::chrono::steady_clock::time_point start{};

  // Left by the steps, in the order they run.
  bool show_fps = false;
  FrameStep step{};
  std::uint32_t width = 0;  // logical
  std::uint32_t height = 0;
  LoadStarters starters{};
  Rect area{};
  PaneLayout layout{};
  gpu::UiRenderer* renderer = nullptr;
  std::uint64_t quick_bar_enable = 0;
  FrameTheme theme{};
  std::chrono::steady_clock::time_point composing_from{};
  std::optional<gpu::FrameLayers> layers{};
  std::optional<gpu::FrameDrawData> drawn{};
  // Something still moves or waits and wants another frame.
  bool unsettled = false;
  // Nothing moves, but what is shown follows the clock (a toast's
  // countdown) and wants another frame all the same.
  bool ticking = false;
  // A step found that the frame cannot go on (no renderer).
  bool stopped = false;
  // What the window holds decoded, as every painter of this frame reads it.
  WindowPreviewLookup previews{ui.preview};

  float logical_width() const { return static_cast<float>(width); }
  float logical_height() const { return static_cast<float>(height); }
  gpu::FrameLayers& frame() { return *layers; }
};

}  // namespace quorin::ui
