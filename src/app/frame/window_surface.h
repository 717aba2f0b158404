#pragma once

#include <expected>
#include <functional>
#include <memory>

#include "gpu/adapter.h"
#include "gpu/surface.h"
#include "platform/window/event_loop.h"

namespace quorin::app {

// Makes the GPU surface a window-system window is drawn into.
using SurfaceMaker =
    std::function<std::expected<std::unique_ptr<gpu::Surface>, gpu::Error>(gpu::Instance&, platform::Window&)>;

// The Vulkan surface of one of our SDL windows.
std::expected<std::unique_ptr<gpu::Surface>, gpu::Error> sdl_window_surface(gpu::Instance& instance,
                                                                            platform::Window& window);

}  // namespace quorin::app
