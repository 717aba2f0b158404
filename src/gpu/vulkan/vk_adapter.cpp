/*
 * Describes a Vulkan physical device and opens logical devices on it. The constructor queries the
 * driver once and stores name, limits and feature flags; request_device later compares a request
 * with those stored values before it creates anything. The queue family is not stored: can_present
 * and request_device both look it up through the same helper, so a surface is tested against the
 * family the device will use. The finished VkDevice is handed to create_vulkan_device, which
 * builds the Device object around it.
 */
#include "gpu/vulkan/vk_adapter.h"

#include <optional>
#include <string_view>
#include <vector>

#include "gpu/vulkan/vk_device.h"
#include "gpu/vulkan/vk_surface.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

namespace {

// Returns the index of the first queue family with the graphics bit, or nothing when there is
// none. If family 0 offers only transfer and family 1 graphics and compute, the result is 1. The
// first query call only fetches the count that sizes the vector for the second.
std::optional<std::uint32_t> graphics_family(VkPhysicalDevice physical) {
  std::uint32_t count = 0;
  vkGetPhysicalDeviceQueueFamilyProperties(physical, &count, nullptr);
  std::vector<VkQueueFamilyProperties> families(count);
  vkGetPhysicalDeviceQueueFamilyProperties(physical, &count, families.data());
  for (std::uint32_t i = 0; i < count; ++i) {
    if (families[i].queueFlags & VK_QUEUE_GRAPHICS_BIT) return i;
  }
  return std::nullopt;
}


}  // namespace

VulkanAdapter::VulkanAdapter(std::shared_ptr<InstanceCore> instance, VkPhysicalDevice physical)
    : instance_(std::move(instance)), physical_(physical) {
  auto driver = vk_struct<VkPhysicalDeviceDriverProperties>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_DRIVER_PROPERTIES);
  auto v13 = vk_struct<VkPhysicalDeviceVulkan13Properties>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_PROPERTIES);
  // The structures form a chain, props to driver to v13, so the single query below fills all
  // three. They must stay alive until that call returns.
  driver.pNext = &v13;
  auto props = vk_struct<VkPhysicalDeviceProperties2>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PROPERTIES_2);
  props.pNext = &driver;
  vkGetPhysicalDeviceProperties2(physical_, &props);
  const VkPhysicalDeviceProperties& p = props.properties;
  api_version_ = p.apiVersion;

  info_.name = p.deviceName;
  info_.type = from_vk(p.deviceType);
  info_.backend = "Vulkan";
  info_.driver = driver.driverName;
  info_.driver_info = driver.driverInfo;

  const VkPhysicalDeviceLimits& l = p.limits;
  limits_.max_texture_dimension_1d = l.maxImageDimension1D;
  limits_.max_texture_dimension_2d = l.maxImageDimension2D;
  limits_.max_texture_dimension_3d = l.maxImageDimension3D;
  limits_.max_bind_groups = l.maxBoundDescriptorSets;
  limits_.max_sampled_textures_per_shader_stage = l.maxPerStageDescriptorSampledImages;
  limits_.max_samplers_per_shader_stage = l.maxPerStageDescriptorSamplers;
  limits_.max_uniform_buffer_binding_size = l.maxUniformBufferRange;
  // maxBufferSize belongs to the 1.3 properties; below that version the storage buffer range
  // stands in as the limit.
  limits_.max_buffer_size = api_version_ >= VK_API_VERSION_1_3 ? v13.maxBufferSize : l.maxStorageBufferRange;
  limits_.max_vertex_buffers = l.maxVertexInputBindings;
  limits_.max_vertex_attributes = l.maxVertexInputAttributes;
  limits_.max_color_attachments = l.maxColorAttachments;

  auto f13 = vk_struct<VkPhysicalDeviceVulkan13Features>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_FEATURES);
  auto features = vk_struct<VkPhysicalDeviceFeatures2>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2);
  // The 1.3 feature structure is chained only for a device of that version, and its flags are read
  // below behind the same version test, so an older device ends up with both flags false.
  if (api_version_ >= VK_API_VERSION_1_3) features.pNext = &f13;
  vkGetPhysicalDeviceFeatures2(physical_, &features);
  features_.dual_source_blending = features.features.dualSrcBlend == VK_TRUE;
  dynamic_rendering_ = api_version_ >= VK_API_VERSION_1_3 && f13.dynamicRendering == VK_TRUE;
  maintenance4_ = api_version_ >= VK_API_VERSION_1_3 && f13.maintenance4 == VK_TRUE;
}

// Answers false for a surface of another backend, an instance without presentation, a missing
// graphics family or a missing swapchain extension. Only then is the driver asked, and its answer
// holds for that one queue family. The result of the call is not looked at, as supported starts
// out false.
bool VulkanAdapter::can_present(const Surface& surface) const {
  const auto* vs = dynamic_cast<const VulkanSurface*>(&surface);
  if (!vs || !instance_->presentation) return false;
  const auto family = graphics_family(physical_);
  if (!family || !has_device_extension(physical_, VK_KHR_SWAPCHAIN_EXTENSION_NAME)) return false;
  VkBool32 supported = VK_FALSE;
  vkGetPhysicalDeviceSurfaceSupportKHR(physical_, *family, vs->handle(), &supported);
  return supported == VK_TRUE;
}

// Checks the request against the stored features and limits first, so that an unmet need comes
// back as a readable error instead of a driver code. Dynamic rendering is demanded whatever the
// request says.
std::expected<std::shared_ptr<Device>, Error> VulkanAdapter::request_device(const DeviceRequest& request) {
  if (!dynamic_rendering_) return std::unexpected(Error{"the adapter lacks Vulkan 1.3 dynamic rendering"});
  if (request.features.dual_source_blending && !features_.dual_source_blending) {
    return std::unexpected(Error{"the adapter lacks dual-source blending"});
  }
  if (!limits_within(request.limits, limits_)) {
    return std::unexpected(Error{"the adapter cannot meet the requested limits"});
  }
  const auto family = graphics_family(physical_);
  if (!family) return std::unexpected(Error{"the adapter has no graphics queue"});

  // The queue description keeps a pointer to this value, so it has to live until vkCreateDevice
  // has run.
  const float priority = 1.0f;
  auto queue = vk_struct<VkDeviceQueueCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO);
  queue.queueFamilyIndex = *family;
  queue.queueCount = 1;
  queue.pQueuePriorities = &priority;

  auto f13 = vk_struct<VkPhysicalDeviceVulkan13Features>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_FEATURES);
  f13.dynamicRendering = VK_TRUE;
  // Lets a vertex stage hand on values a fragment stage does not read.
  f13.maintenance4 = maintenance4_ ? VK_TRUE : VK_FALSE;
  auto features = vk_struct<VkPhysicalDeviceFeatures2>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2);
  features.pNext = &f13;
  // Enabled only when asked for; the check above has already made sure that the adapter offers it.
  features.features.dualSrcBlend = request.features.dual_source_blending ? VK_TRUE : VK_FALSE;

  std::vector<const char*> extensions;
  const bool swapchain =
      instance_->presentation && has_device_extension(physical_, VK_KHR_SWAPCHAIN_EXTENSION_NAME);
  if (swapchain) extensions.push_back(VK_KHR_SWAPCHAIN_EXTENSION_NAME);
  // Incremental present builds on the swapchain extension, so it is added only together with it.
  if (swapchain && offers_incremental_present(physical_)) extensions.push_back(VK_KHR_INCREMENTAL_PRESENT_EXTENSION_NAME);

  auto info = vk_struct<VkDeviceCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO);
  info.pNext = &features;
  info.queueCreateInfoCount = 1;
  info.pQueueCreateInfos = &queue;
  info.enabledExtensionCount = static_cast<std::uint32_t>(extensions.size());
  info.ppEnabledExtensionNames = extensions.data();

  VkDevice device = VK_NULL_HANDLE;
  if (VkResult r = vkCreateDevice(physical_, &info, nullptr, &device); r != VK_SUCCESS) {
    return std::unexpected(error("vkCreateDevice", r));
  }
  return create_vulkan_device(instance_, physical_, device, *family, request);
}

}  // namespace quorin::gpu::vk
