/*
 * Creates the Vulkan instance, with the validation layer and window-system extensions when asked
 * for, and lists its physical devices as adapters. The handles live in a shared InstanceCore,
 * which the instance object and the adapters all hold, so the VkInstance outlasts whichever of
 * them goes first. Validation messages reach that same core through a callback, which counts the
 * errors. The messenger has to be destroyed before the instance, and the core's destructor keeps
 * that order.
 */
#include "gpu/vulkan/vk_instance.h"
#include "gpu/vulkan/vk_pipeline_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "gpu/vulkan/vk_adapter.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

namespace {

constexpr const char* kValidationLayer = "VK_LAYER_KHRONOS_validation";

// Vulkan may call this from several threads at once, hence the atomic counter. Severity bits grow
// with seriousness, so errors are tested first and warnings take what is left.
VKAPI_ATTR VkBool32 VKAPI_CALL on_debug_message(VkDebugUtilsMessageSeverityFlagBitsEXT severity,
                                                VkDebugUtilsMessageTypeFlagsEXT,
                                                const VkDebugUtilsMessengerCallbackDataEXT* data, void* user) {
  auto* core = static_cast<InstanceCore*>(user);
  if (severity >= VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT) {
    core->validation_errors.fetch_add(1);
    std::fprintf(stderr, "[gpu] validation error: %s\n", data->pMessage);
  } else if (severity >= VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT) {
    std::fprintf(stderr, "[gpu] validation warning: %s\n", data->pMessage);
  }
  // VK_TRUE would make the Vulkan call that raised the message fail; VK_FALSE lets it carry on.
  return VK_FALSE;
}

// Vulkan's usual two calls: the first gives the count, the second fills the array. With no layers
// the array is empty and the answer is false.
bool has_layer(std::string_view name) {
  std::uint32_t count = 0;
  vkEnumerateInstanceLayerProperties(&count, nullptr);
  std::vector<VkLayerProperties> layers(count);
  vkEnumerateInstanceLayerProperties(&count, layers.data());
  for (const auto& l : layers) {
    if (name == l.layerName) return true;
  }
  return false;
}

std::vector<std::string> instance_extensions() {
  std::uint32_t count = 0;
  vkEnumerateInstanceExtensionProperties(nullptr, &count, nullptr);
  std::vector<VkExtensionProperties> props(count);
  vkEnumerateInstanceExtensionProperties(nullptr, &count, props.data());
  std::vector<std::string> names;
  for (const auto& p : props) names.emplace_back(p.extensionName);
  return names;
}

// Used twice, for instance creation and for the lasting messenger, so both report alike. `core` is
// kept as a raw pointer and must outlive the messenger.
VkDebugUtilsMessengerCreateInfoEXT messenger_info(InstanceCore* core) {
  auto info = vk_struct<VkDebugUtilsMessengerCreateInfoEXT>(VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT);
  info.messageSeverity = VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT;
  info.messageType = VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT |
                     VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT;
  info.pfnUserCallback = on_debug_message;
  info.pUserData = core;
  return info;
}

}  // namespace

InstanceOptions instance_options_from_env() {
  InstanceOptions options;
  const char* value = std::getenv(kValidationEnv);
  // Just the exact text "1" switches validation on; "true" or "01" leaves it off.
  options.validation = value && std::string_view(value) == "1";
  options.pipeline_cache_file = pipeline_cache_file();
  return options;
}

InstanceCore::~InstanceCore() {
  if (messenger != VK_NULL_HANDLE) {
    // The debug functions belong to an extension, so they are looked up through the instance,
    // which must still exist here.
    auto destroy = reinterpret_cast<PFN_vkDestroyDebugUtilsMessengerEXT>(
        vkGetInstanceProcAddr(instance, "vkDestroyDebugUtilsMessengerEXT"));
    if (destroy) destroy(instance, messenger, nullptr);
  }
  if (instance != VK_NULL_HANDLE) vkDestroyInstance(instance, nullptr);
}

// Makes new adapter objects on every call. With no devices the list is empty, which is not an
// error.
std::vector<std::shared_ptr<Adapter>> VulkanInstance::enumerate_adapters() {
  std::uint32_t count = 0;
  vkEnumeratePhysicalDevices(core_->instance, &count, nullptr);
  std::vector<VkPhysicalDevice> devices(count);
  vkEnumeratePhysicalDevices(core_->instance, &count, devices.data());
  std::vector<std::shared_ptr<Adapter>> adapters;
  for (VkPhysicalDevice d : devices) adapters.push_back(std::make_shared<VulkanAdapter>(core_, d));
  return adapters;
}

std::uint64_t VulkanInstance::validation_error_count() const { return core_->validation_errors.load(); }

std::expected<std::shared_ptr<Instance>, Error> create_vulkan_instance(const InstanceOptions& options) {
  auto core = std::make_shared<InstanceCore>();
  core->pipeline_cache_file = options.pipeline_cache_file;
  const auto available = instance_extensions();
  auto offered = [&](std::string_view name) {
    for (const auto& a : available) {
      if (a == name) return true;
    }
    return false;
  };

  std::vector<const char*> extensions;
  // Without the base surface extension the platform ones are of no use, so `presentation` stays
  // false and none is asked for. Asking for an extension that isn't offered would make
  // vkCreateInstance fail.
  if (options.presentation && offered(VK_KHR_SURFACE_EXTENSION_NAME)) {
    extensions.push_back(VK_KHR_SURFACE_EXTENSION_NAME);
    core->presentation = true;
    for (const char* platform : {"VK_KHR_xlib_surface", "VK_KHR_xcb_surface", "VK_KHR_wayland_surface"}) {
      if (offered(platform)) extensions.push_back(platform);
    }
  }
  std::vector<const char*> layers;
  if (options.validation) {
    // Fails rather than running unchecked when validation was asked for.
    if (!has_layer(kValidationLayer)) return std::unexpected(Error{"the Vulkan validation layer is not installed"});
    layers.push_back(kValidationLayer);
  }
  // Without this extension the layer still runs, but no callback is installed and the error count
  // stays at 0.
  if (options.validation && offered(VK_EXT_DEBUG_UTILS_EXTENSION_NAME)) {
    extensions.push_back(VK_EXT_DEBUG_UTILS_EXTENSION_NAME);
    core->has_debug_utils = true;
  }

  auto app = vk_struct<VkApplicationInfo>(VK_STRUCTURE_TYPE_APPLICATION_INFO);
  app.pApplicationName = "quorin";
  app.pEngineName = "quorin";
  app.apiVersion = VK_API_VERSION_1_3;

  auto info = vk_struct<VkInstanceCreateInfo>(VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO);
  info.pApplicationInfo = &app;
  info.enabledExtensionCount = static_cast<std::uint32_t>(extensions.size());
  info.ppEnabledExtensionNames = extensions.data();
  info.enabledLayerCount = static_cast<std::uint32_t>(layers.size());
  info.ppEnabledLayerNames = layers.data();
  // Also catches what instance creation itself reports.
  VkDebugUtilsMessengerCreateInfoEXT debug = messenger_info(core.get());
  // A messenger can exist only once there is an instance. This chained copy covers
  // vkCreateInstance and vkDestroyInstance themselves.
  if (core->has_debug_utils) info.pNext = &debug;

  if (VkResult r = vkCreateInstance(&info, nullptr, &core->instance); r != VK_SUCCESS) {
    // Resets the handle so that the core's destructor, which runs on this return, doesn't destroy
    // an instance that was never made.
    core->instance = VK_NULL_HANDLE;
    return std::unexpected(error("vkCreateInstance", r));
  }
  if (core->has_debug_utils) {
    auto create = reinterpret_cast<PFN_vkCreateDebugUtilsMessengerEXT>(
        vkGetInstanceProcAddr(core->instance, "vkCreateDebugUtilsMessengerEXT"));
    // A missing function is tolerated: the instance works on without the lasting messenger.
    if (create) create(core->instance, &debug, nullptr, &core->messenger);
  }
  return std::make_shared<VulkanInstance>(std::move(core));
}

}  // namespace quorin::gpu::vk
