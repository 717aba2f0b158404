#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "app/app.h"
#include "gpu/adapter_registry.h"
#include "gpu/surface.h"
#include "gpu/surface_format.h"
#include "gpu/uncaptured_error.h"

namespace quorin::app {

// The device that draws a window and its surface's configuration.
struct WindowGpu {
  std::size_t device_index = 0;
  gpu::SurfaceSetup setup;
};

// Finds the device for a new window's surface (one already made that can
// present to it, else a new one on the best adapter that gives one, added to
// `gpu`) and configures the surface at the physical size. The error is the
// text the failure report names.
std::expected<WindowGpu, std::string> attach_window_gpu(GpuState& gpu, gpu::Surface& surface, std::uint32_t width,
                                                        std::uint32_t height, const gpu::FailureAlert& alert);

// Finds the device for a window moving to the preferred adapter: the
// adapters that can present to its new surface, in the order the override
// and the preference give; for each, a device already made on an adapter of
// that name that can present to it, else a new device (a failure is logged
// and the next adapter tried). Configures the surface at the physical size.
// The error is the text the switch's failure line names.
std::expected<WindowGpu, std::string> switch_window_gpu(GpuState& gpu, gpu::Surface& surface, std::uint32_t width,
                                                        std::uint32_t height, const gpu::FailureAlert& alert);

// "create_surface failed: " and the surface's error.
std::string surface_creation_error(const gpu::Error& error);

// The renderer that draws the windows of a device, built on first use.
// Marks a step of the start-up trace.
using StartupMark = std::function<void(std::string_view)>;
// The renderer's file icons come from the icon theme, waited for here.
gpu::UiRenderer& shared_renderer(GpuState& gpu, std::size_t device_index, IconThemeLoad& icon_theme,
                                 StartupMark startup_mark = {});

// The start-up failure alert, for the GPU's fatal errors.
gpu::FailureAlert gpu_failure_alert(const App& app);

// "name[type]" of each adapter joined by "、", or a note that none was found.
std::string adapter_list_text(std::span<const gpu::AdapterEntry> adapters);

// The exit-log line of a window whose surface or device could not be made.
std::string surface_failure_log_line(std::string_view error, std::span<const gpu::AdapterEntry> adapters);

// What the start-up alert tells the user when the first window gets no GPU:
// the error, what to try, and where the log with every adapter's failure is.
std::string surface_failure_alert(std::string_view error, std::string_view log_path);

// The line a failed start adds to its message when the window system or the
// GPU found no Vulkan driver: the Debian package that provides one.
inline constexpr std::string_view kVulkanDriverPackageLine =
    "No usable Vulkan driver: install the Debian package mesa-vulkan-drivers (its software driver runs on any machine).";

}  // namespace quorin::app
