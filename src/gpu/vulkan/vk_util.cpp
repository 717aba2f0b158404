/*
 * Translates between the device layer's enums and Vulkan's, turns results into error text and
 * looks up device extensions. The functions keep no state. Values without a counterpart map to a
 * fallback instead of failing, so callers get no signal that a conversion lost information.
 */
#include "gpu/vulkan/vk_util.h"

#include <vector>

namespace quorin::gpu::vk {

// The view points at a string literal, so it stays valid for the whole run. Codes not listed share
// one text, so the number of an unlisted result is lost.
std::string_view result_text(VkResult result) {
  switch (result) {
    case VK_SUCCESS: return "VK_SUCCESS";
    case VK_NOT_READY: return "VK_NOT_READY";
    case VK_TIMEOUT: return "VK_TIMEOUT";
    case VK_INCOMPLETE: return "VK_INCOMPLETE";
    case VK_SUBOPTIMAL_KHR: return "VK_SUBOPTIMAL_KHR";
    case VK_ERROR_OUT_OF_HOST_MEMORY: return "VK_ERROR_OUT_OF_HOST_MEMORY";
    case VK_ERROR_OUT_OF_DEVICE_MEMORY: return "VK_ERROR_OUT_OF_DEVICE_MEMORY";
    case VK_ERROR_INITIALIZATION_FAILED: return "VK_ERROR_INITIALIZATION_FAILED";
    case VK_ERROR_DEVICE_LOST: return "VK_ERROR_DEVICE_LOST";
    case VK_ERROR_MEMORY_MAP_FAILED: return "VK_ERROR_MEMORY_MAP_FAILED";
    case VK_ERROR_LAYER_NOT_PRESENT: return "VK_ERROR_LAYER_NOT_PRESENT";
    case VK_ERROR_EXTENSION_NOT_PRESENT: return "VK_ERROR_EXTENSION_NOT_PRESENT";
    case VK_ERROR_FEATURE_NOT_PRESENT: return "VK_ERROR_FEATURE_NOT_PRESENT";
    case VK_ERROR_INCOMPATIBLE_DRIVER: return "VK_ERROR_INCOMPATIBLE_DRIVER";
    case VK_ERROR_TOO_MANY_OBJECTS: return "VK_ERROR_TOO_MANY_OBJECTS";
    case VK_ERROR_FORMAT_NOT_SUPPORTED: return "VK_ERROR_FORMAT_NOT_SUPPORTED";
    case VK_ERROR_OUT_OF_POOL_MEMORY: return "VK_ERROR_OUT_OF_POOL_MEMORY";
    case VK_ERROR_SURFACE_LOST_KHR: return "VK_ERROR_SURFACE_LOST_KHR";
    case VK_ERROR_NATIVE_WINDOW_IN_USE_KHR: return "VK_ERROR_NATIVE_WINDOW_IN_USE_KHR";
    case VK_ERROR_OUT_OF_DATE_KHR: return "VK_ERROR_OUT_OF_DATE_KHR";
    default: return "VK_ERROR_UNKNOWN";
  }
}

// Joins the call's name and the result, as in "vkCreateSwapchainKHR: VK_ERROR_DEVICE_LOST".
Error error(std::string_view what, VkResult result) {
  std::string text(what);
  text += ": ";
  text += result_text(result);
  return Error{std::move(text)};
}

// Other has no Vulkan format and gives VK_FORMAT_UNDEFINED. With no default case, compilers that
// warn about unhandled enumerators will point here when a format is added.
VkFormat to_vk(TextureFormat format) {
  switch (format) {
    case TextureFormat::R8Unorm: return VK_FORMAT_R8_UNORM;
    case TextureFormat::Rgba8Unorm: return VK_FORMAT_R8G8B8A8_UNORM;
    case TextureFormat::Rgba8UnormSrgb: return VK_FORMAT_R8G8B8A8_SRGB;
    case TextureFormat::Bgra8Unorm: return VK_FORMAT_B8G8R8A8_UNORM;
    case TextureFormat::Bgra8UnormSrgb: return VK_FORMAT_B8G8R8A8_SRGB;
    case TextureFormat::Rgba16Float: return VK_FORMAT_R16G16B16A16_SFLOAT;
    case TextureFormat::Other: break;
  }
  return VK_FORMAT_UNDEFINED;
}

// Reverses to_vk for the six named formats, so a new format belongs in both. The rest do not
// survive a round trip: VK_FORMAT_R5G6B5_UNORM_PACK16 becomes Other, and to_vk turns that into
// VK_FORMAT_UNDEFINED.
TextureFormat from_vk(VkFormat format) {
  switch (format) {
    case VK_FORMAT_R8_UNORM: return TextureFormat::R8Unorm;
    case VK_FORMAT_R8G8B8A8_UNORM: return TextureFormat::Rgba8Unorm;
    case VK_FORMAT_R8G8B8A8_SRGB: return TextureFormat::Rgba8UnormSrgb;
    case VK_FORMAT_B8G8R8A8_UNORM: return TextureFormat::Bgra8Unorm;
    case VK_FORMAT_B8G8R8A8_SRGB: return TextureFormat::Bgra8UnormSrgb;
    case VK_FORMAT_R16G16B16A16_SFLOAT: return TextureFormat::Rgba16Float;
    default: return TextureFormat::Other;
  }
}

DeviceType from_vk(VkPhysicalDeviceType type) {
  switch (type) {
    case VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU: return DeviceType::IntegratedGpu;
    case VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU: return DeviceType::DiscreteGpu;
    case VK_PHYSICAL_DEVICE_TYPE_VIRTUAL_GPU: return DeviceType::VirtualGpu;
    case VK_PHYSICAL_DEVICE_TYPE_CPU: return DeviceType::Cpu;
    default: return DeviceType::Other;
  }
}

// Fifo is also the result for a value outside the enum; it is the mode Vulkan requires surfaces to
// support.
VkPresentModeKHR to_vk(PresentMode mode) {
  switch (mode) {
    case PresentMode::FifoRelaxed: return VK_PRESENT_MODE_FIFO_RELAXED_KHR;
    case PresentMode::Mailbox: return VK_PRESENT_MODE_MAILBOX_KHR;
    case PresentMode::Immediate: return VK_PRESENT_MODE_IMMEDIATE_KHR;
    case PresentMode::Fifo: break;
  }
  return VK_PRESENT_MODE_FIFO_KHR;
}

// The first call only fetches the count, the second fills the list. The whole name must match, not
// just a prefix. Finding a name means the physical device offers the extension, not that a logical
// device has enabled it.
bool has_device_extension(VkPhysicalDevice physical, std::string_view name) {
  std::uint32_t count = 0;
  vkEnumerateDeviceExtensionProperties(physical, nullptr, &count, nullptr);
  std::vector<VkExtensionProperties> props(count);
  vkEnumerateDeviceExtensionProperties(physical, nullptr, &count, props.data());
  for (const auto& p : props) {
    if (name == p.extensionName) return true;
  }
  return false;
}

// Both are needed because the incremental-present extension builds on the swap-chain one. Each
// check enumerates the extensions anew; VulkanSurface::configure keeps the answer so that
// present() need not ask every frame.
bool offers_incremental_present(VkPhysicalDevice physical) {
  return has_device_extension(physical, VK_KHR_SWAPCHAIN_EXTENSION_NAME) &&
         has_device_extension(physical, VK_KHR_INCREMENTAL_PRESENT_EXTENSION_NAME);
}

}  // namespace quorin::gpu::vk
