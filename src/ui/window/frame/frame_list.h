#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "gpu/draw_list.h"
#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// The surfaces of a window, each offering the frame its steps.
enum class FrameSurface : std::uint8_t {
  Window,  // window-wide steps that fall between the surfaces' own
  Panes,   // each pane's view with its chrome and footer, and the splits
  TabStrips,
  Sidebar,
  QuickBar,
  TopBand,
  TransferPill,
  ActivityPanel,
  Drags,
  Previews,
  BookmarkOverlays,
  FolderPicker,
  Dialogs,
  Palette,
  Menus,
  Editors,
  Toasts,
  TopLayer,
};

// What a step does for its surface. Input is not a frame step: the
// routers hand events to the surfaces between frames.
enum class SurfaceStep : std::uint8_t { Advance, LayOut, Paint };

// One step of one surface in the frame.
struct FrameEntry {
  FrameSurface surface;
  SurfaceStep step;
  void (*run)(FrameRun&);
};

// The window's frame as one ordered list of its surfaces' steps: the order
// every frame runs them in. A surface may take several places where the
// steps of others fall between its own.
std::span<const FrameEntry> frame_list();

// Runs, in the list's order, the entries `wanted` picks until one stops the
// frame.
void run_frame_entries(FrameRun& run, const std::function<bool(const FrameEntry&)>& wanted);

// One whole frame: every entry of the list. On return `run.drawn` holds
// what the renderer draws, none when the frame stopped.
void run_frame(FrameRun& run);

// What painting a window as it stands takes: its panes at `layout` in a
// window `width` × `height` (logical), the quick bar's enable states.
struct PaintRequest {
  UiState& ui;
  text::FontContext& fonts;
  const PaneLayout& layout;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t quick_bar_enable = 0;
};

// The window as it stands, painted: only the list's paint entries.
gpu::FrameDrawData paint_frame(const PaintRequest& request);

}  // namespace quorin::ui
