#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_command.h"
#include "app/app_window.h"
#include "app/bench/frame_bench.h"
#include "app/command_line.h"
#include "app/frame/window_surface.h"
#include "app/startup/icon_theme_load.h"
#include "ui/window/state/tab_mark_slot.h"
#include "ui/window/follow/preview_index.h"
#include "ui/window/window_start.h"
#include "gpu/device_request.h"
#include "gpu/gpu_warmup.h"
#include "gpu/ui_renderer.h"
#include "platform/files/desktop_mounts.h"
#include "platform/files/mount_watch.h"
#include "platform/window/event_loop.h"
#include "app/startup_trace.h"
#include "text/font_context.h"

namespace quorin::app {

// One-byte events workers post into the loop.
// DrawMark: a window test set a mark the window answers once idle.
enum class UserEvent : std::uint8_t { Wake = 0, StressToggle = 1, DragIn = 2, VolumesChanged = 3, DrawMark = 4 };

// The GPU state every window shares: the instance, the devices in the order
// they were made (a window names its device by index), one renderer per
// device (built at its first frame, dropped when the windows move to
// another adapter) and how a window's surface is made.
struct GpuState {
  std::shared_ptr<gpu::Instance> instance;
  std::vector<gpu::DeviceSet> devices;
  std::vector<std::unique_ptr<gpu::UiRenderer>> renderers;
  SurfaceMaker make_surface = sdl_window_surface;
};

// The application object the event loop drives.
struct App {
  Args args;
  LaunchOptions options;
  StartupTrace trace;
  text::FontContext fonts;
  std::shared_ptr<platform::EventLoopProxy> proxy;
  std::shared_ptr<gpu::GpuHandover> gpu_handover;  // taken by the first window
  std::optional<GpuState> gpu;
  std::vector<std::unique_ptr<AppWindow>> windows;
  // The serial the next window's state gets: windows are named by it where
  // a name must outlive changes of the window list.
  std::uint64_t next_window_serial = 1;
  // The pointer is held for a tab drag that may leave its window.
  bool pointer_captured = false;
  // Window work queued during events, carried out between them.
  std::vector<AppCommand> commands{};
  DrainMarks drain{};
  // The preview-texture notice may show (again): armed at the start and
  // whenever the textures fall to three quarters of their budget.
  bool texture_notice_armed = true;
  // Set by the command that relaunches after an update: the new process is
  // started once the exit sequence has written the stores.
  bool relaunch_after_exit = false;
  // What tab operations need from the window side (the label shaper).
  ui::TabContext tab_context;
  // Where every window's preview tabs are, for the step that follows
  // groups across windows.
  ui::PreviewIndex previews{};
  // The tab mark the newest preview placement left, for its toast's Undo
  // in whichever window it shows.
  ui::TabMarkSlot tab_marks{};
  bool stores_loaded = false;
  // The first window could not be made: the process ends with a failure
  // status once the exit sequence has run.
  bool start_failed = false;
  // The frames benchmark's rows and marks (used only in that mode).
  FrameBench bench{};
  // Posts VolumesChanged when a file system is mounted or unmounted, so
  // that idle windows show their Storage rows anew.
  std::unique_ptr<platform::MountWatch> mount_watch{};
  // Takes the phones and cameras the desktop mounts and posts
  // VolumesChanged when they come or go.
  std::unique_ptr<platform::DesktopMountWatch> desktop_mount_watch{};
  // The user's icon theme, read from the start on a thread of its own.
  IconThemeLoad icon_theme{};
};

}  // namespace quorin::app
