/*
 * Loads and saves the driver's pipeline cache as one file. On loading, the bytes pass a header
 * check against the current device before they seed a VkPipelineCache, and whatever does not fit
 * leaves the cache empty. On saving, the driver's data is compared with the file and written only
 * when it differs. Failures end in an empty or null cache or a log line, never in an error for the
 * caller.
 */
#include "gpu/vulkan/vk_pipeline_cache.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "base/bounded_file.h"
#include "base/log.h"
#include "platform/desktop/user_dirs.h"
#include "store/app_data.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {
namespace {

constexpr std::string_view kFileName = "vulkan-pipelines.bin";
// headerSize, headerVersion, vendorID, deviceID, pipelineCacheUUID.
constexpr std::size_t kHeaderBytes = 16 + VK_UUID_SIZE;

// The caller must have checked that four bytes exist at `at`; memcpy keeps the read valid when the
// bytes are not aligned for a 32-bit value.
std::uint32_t read_u32(std::span<const std::uint8_t> data, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, data.data() + at, sizeof v);  // the header is in the host's byte order
  return v;
}

}  // namespace

PipelineCacheIdentity pipeline_cache_identity(VkPhysicalDevice physical) {
  VkPhysicalDeviceProperties p{};
  vkGetPhysicalDeviceProperties(physical, &p);
  PipelineCacheIdentity id{.vendor_id = p.vendorID, .device_id = p.deviceID};
  std::copy_n(p.pipelineCacheUUID, VK_UUID_SIZE, id.uuid.begin());
  return id;
}

// The size check comes first because the reads below reach byte 32: four 32-bit fields fill bytes
// 0 to 15 and the UUID bytes 16 to 31. A 20-byte file is refused before any field is read.
bool pipeline_cache_data_fits(std::span<const std::uint8_t> data, const PipelineCacheIdentity& identity) {
  if (data.size() < kHeaderBytes) return false;
  const std::uint32_t header_size = read_u32(data, 0);
  // The size the header claims must also lie within the data, so a truncated file is refused.
  if (header_size < kHeaderBytes || header_size > data.size()) return false;
  if (read_u32(data, 4) != VK_PIPELINE_CACHE_HEADER_VERSION_ONE) return false;
  if (read_u32(data, 8) != identity.vendor_id || read_u32(data, 12) != identity.device_id) return false;
  return std::equal(identity.uuid.begin(), identity.uuid.end(), data.begin() + 16);
}

std::optional<std::filesystem::path> pipeline_cache_file() {
  const auto base = platform::cache_home();
  if (!base) return std::nullopt;
  return *base / "quorin" / kFileName;
}

std::vector<std::uint8_t> read_pipeline_cache(const std::filesystem::path& file, const PipelineCacheIdentity& identity) {
  const auto bytes = base::read_bounded_file(file, base::FileKind::PipelineCache);
  if (!bytes) return {};
  std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
  if (!pipeline_cache_data_fits(data, identity)) return {};
  return data;
}

VkPipelineCache create_pipeline_cache(VkDevice device, VkPhysicalDevice physical,
                                      const std::optional<std::filesystem::path>& file) {
  std::vector<std::uint8_t> data;
  if (file) data = read_pipeline_cache(*file, pipeline_cache_identity(physical));
  auto info = vk_struct<VkPipelineCacheCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_CACHE_CREATE_INFO);
  info.initialDataSize = data.size();
  info.pInitialData = data.empty() ? nullptr : data.data();
  VkPipelineCache cache = VK_NULL_HANDLE;
  // A null result is still usable: Vulkan accepts a null cache when building pipelines, and
  // save_pipeline_cache skips it.
  if (vkCreatePipelineCache(device, &info, nullptr, &cache) == VK_SUCCESS) return cache;
  // A driver that refuses the data it wrote gets an empty cache instead.
  info.initialDataSize = 0;
  info.pInitialData = nullptr;
  if (vkCreatePipelineCache(device, &info, nullptr, &cache) == VK_SUCCESS) return cache;
  return VK_NULL_HANDLE;
}

void save_pipeline_cache(VkDevice device, VkPipelineCache cache, const std::optional<std::filesystem::path>& file) {
  if (cache == VK_NULL_HANDLE || !file) return;
  std::size_t size = 0;
  if (vkGetPipelineCacheData(device, cache, &size, nullptr) != VK_SUCCESS || size == 0) return;
  std::string bytes(size, '\0');
  // The cache may have grown since the size query; VK_INCOMPLETE then counts as a failure, so
  // partial data is not written.
  if (vkGetPipelineCacheData(device, cache, &size, bytes.data()) != VK_SUCCESS) return;
  bytes.resize(size);
  // A start that compiled nothing new leaves the file as it is.
  std::error_code ec;
  // Comparing sizes first avoids reading a file that must differ; a missing file sets `ec` and
  // goes on to the write.
  if (std::filesystem::file_size(*file, ec) == bytes.size() && !ec) {
    const auto old = base::read_bounded_file(*file, base::FileKind::PipelineCache);
    if (old && *old == bytes) return;
  }
  const auto written = store::write_file_atomically(file->parent_path(), file->filename().string(), bytes);
  if (!written) base::log_warn(fmt::format("pipeline cache not kept: {}", written.error()));
}

}  // namespace quorin::gpu::vk
