#pragma once

// The Vulkan instance: the loader, the optional validation layer with its
// message counter, and the adapters (physical devices).

#include <vulkan/vulkan.h>

#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "gpu/adapter.h"
#include "gpu/types.h"

namespace quorin::gpu::vk {

// Set to "1" to switch the validation layer on.
inline constexpr const char* kValidationEnv = "QUORIN_GPU_VALIDATION";

struct InstanceOptions {
  bool validation = false;
  // Enables the window-system surface extensions that are present.
  bool presentation = true;
  // Where devices keep their compiled pipelines between runs; none keeps
  // nothing.
  std::optional<std::filesystem::path> pipeline_cache_file{};
};

// Options as the environment asks for them.
InstanceOptions instance_options_from_env();

// Owns the VkInstance; shared by every adapter, device and surface made
// from it, so it is destroyed last.
struct InstanceCore {
  VkInstance instance = VK_NULL_HANDLE;
  VkDebugUtilsMessengerEXT messenger = VK_NULL_HANDLE;
  bool has_debug_utils = false;
  bool presentation = false;
  std::atomic<std::uint64_t> validation_errors{0};
  std::optional<std::filesystem::path> pipeline_cache_file;
  ~InstanceCore();
};

class VulkanInstance final : public Instance {
 public:
  explicit VulkanInstance(std::shared_ptr<InstanceCore> core) : core_(std::move(core)) {}
  std::vector<std::shared_ptr<Adapter>> enumerate_adapters() override;
  std::uint64_t validation_error_count() const override;
  const std::shared_ptr<InstanceCore>& core() const { return core_; }

 private:
  std::shared_ptr<InstanceCore> core_;
};

std::expected<std::shared_ptr<Instance>, Error> create_vulkan_instance(const InstanceOptions& options);

}  // namespace quorin::gpu::vk
