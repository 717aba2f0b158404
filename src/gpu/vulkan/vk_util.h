#pragma once

// Small conversions between the device layer's words and Vulkan's.

#include <vulkan/vulkan.h>

#include <string>
#include <string_view>

#include "gpu/types.h"

namespace quorin::gpu::vk {

// A zeroed Vulkan structure of the given type.
template <typename T>
T vk_struct(VkStructureType type) {
  T value{};
  value.sType = type;
  return value;
}

std::string_view result_text(VkResult result);
// "<what>: <result name>"
Error error(std::string_view what, VkResult result);

VkFormat to_vk(TextureFormat format);
TextureFormat from_vk(VkFormat format);
DeviceType from_vk(VkPhysicalDeviceType type);
VkPresentModeKHR to_vk(PresentMode mode);

bool has_device_extension(VkPhysicalDevice physical, std::string_view name);
// Whether a presenting device made on `physical` enables
// VK_KHR_incremental_present (it does whenever the driver offers it).
bool offers_incremental_present(VkPhysicalDevice physical);

}  // namespace quorin::gpu::vk
