#pragma once

// The pipelines' compiled form kept between runs, so a start does not
// compile every shader again. The file is the driver's own pipeline-cache
// data; it is handed back only to the driver and device that wrote it.

#include <vulkan/vulkan.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace quorin::gpu::vk {

// What a pipeline-cache file must name to be used: the driver's cache id
// and the device it was made on.
struct PipelineCacheIdentity {
  std::uint32_t vendor_id = 0;
  std::uint32_t device_id = 0;
  std::array<std::uint8_t, VK_UUID_SIZE> uuid{};
};

PipelineCacheIdentity pipeline_cache_identity(VkPhysicalDevice physical);

// Whether `data` starts with a version-one cache header naming `identity`.
// Anything else (short, another driver or device, a damaged header) is not
// handed to the driver.
bool pipeline_cache_data_fits(std::span<const std::uint8_t> data, const PipelineCacheIdentity& identity);

// $XDG_CACHE_HOME/quorin/vulkan-pipelines.bin; none without a home folder.
std::optional<std::filesystem::path> pipeline_cache_file();

// The file's bytes when they fit `identity`; empty otherwise (missing,
// unreadable, too large or another driver's).
std::vector<std::uint8_t> read_pipeline_cache(const std::filesystem::path& file, const PipelineCacheIdentity& identity);

// A pipeline cache for `device`, started from the file when it fits.
VkPipelineCache create_pipeline_cache(VkDevice device, VkPhysicalDevice physical,
                                      const std::optional<std::filesystem::path>& file);

// Writes the cache's data to the file (a private file, replaced whole);
// failures are only logged: the next start compiles again.
void save_pipeline_cache(VkDevice device, VkPipelineCache cache, const std::optional<std::filesystem::path>& file);

}  // namespace quorin::gpu::vk
