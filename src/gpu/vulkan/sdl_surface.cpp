/*
 * Lets SDL create the Vulkan surface handle for a window and wraps it together with the instance
 * core. The instance's type and presentation flag are checked first, because SDL needs the raw
 * VkInstance and a surface is useless without presentation.
 */
#include "gpu/vulkan/sdl_surface.h"

#include <SDL.h>
#include <SDL_vulkan.h>

#include "gpu/vulkan/vk_instance.h"
#include "gpu/vulkan/vk_surface.h"

namespace quorin::gpu {

std::expected<std::unique_ptr<Surface>, Error> create_sdl_surface(Instance& instance, SDL_Window* window) {
  auto* vi = dynamic_cast<vk::VulkanInstance*>(&instance);
  if (!vi) return std::unexpected(Error{"not a Vulkan instance"});
  if (!vi->core()->presentation) return std::unexpected(Error{"the Vulkan instance cannot present"});
  VkSurfaceKHR surface = VK_NULL_HANDLE;
  if (SDL_Vulkan_CreateSurface(window, vi->core()->instance, &surface) != SDL_TRUE) {
    return std::unexpected(Error{std::string("SDL_Vulkan_CreateSurface: ") + SDL_GetError()});
  }
  return std::make_unique<vk::VulkanSurface>(vi->core(), surface);
}

}  // namespace quorin::gpu
