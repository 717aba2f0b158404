/*
 * Creates the Vulkan surface for a window by reading its native handle as an SDL_Window, so the
 * window must be SDL's.
 */
#include "app/frame/window_surface.h"

#include <SDL.h>

#include "gpu/vulkan/sdl_surface.h"

namespace quorin::app {

std::expected<std::unique_ptr<gpu::Surface>, gpu::Error> sdl_window_surface(gpu::Instance& instance,
                                                                            platform::Window& window) {
  return gpu::create_sdl_surface(instance, static_cast<SDL_Window*>(window.native_handle()));
}

}  // namespace quorin::app
