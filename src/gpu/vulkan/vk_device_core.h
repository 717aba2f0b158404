#pragma once

// The state a Vulkan device shares with every object made from it: the
// queue, the memory allocator, two frames in flight (each with a fence, a
// command pool, an upload command buffer and a staging buffer), the deletion
// queue, and the descriptor pools. Objects keep the core alive; the core
// waits for the GPU before it goes.

#include <vulkan/vulkan.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "gpu/device.h"
#include "gpu/vulkan/vk_instance.h"
#include "gpu/vulkan/vk_memory.h"

namespace quorin::gpu::vk {

inline constexpr std::size_t kFramesInFlight = 2;

// A place in the current frame's staging buffer.
struct StagingSpan {
  VkBuffer buffer = VK_NULL_HANDLE;
  VkDeviceSize offset = 0;
  std::byte* data = nullptr;
};

class DeviceCore {
 public:
  DeviceCore(std::shared_ptr<InstanceCore> instance, VkPhysicalDevice physical, VkDevice device,
             std::uint32_t queue_family);
  ~DeviceCore();
  DeviceCore(const DeviceCore&) = delete;
  DeviceCore& operator=(const DeviceCore&) = delete;

  std::expected<void, Error> init();

  VkDevice device() const { return device_; }
  VkPhysicalDevice physical() const { return physical_; }
  VkQueue queue() const { return queue_; }
  MemoryAllocator& memory() { return *memory_; }
  const std::shared_ptr<InstanceCore>& instance() const { return instance_; }
  // Where pipelines are made from, kept between runs (may be null).
  VkPipelineCache pipeline_cache() const { return pipeline_cache_; }

  // The frame being recorded: opened on first use, waiting for the slot's
  // previous frame and releasing what finished frames left behind.
  VkCommandBuffer upload_commands();
  // A command buffer of the current frame for an encoder.
  VkCommandBuffer frame_commands();
  // Copies of `bytes` bytes into the current frame's staging buffer.
  std::expected<StagingSpan, Error> stage(VkDeviceSize bytes);

  struct SubmitSync {
    std::vector<VkSemaphore> wait;  // waited before colour output
    std::vector<VkSemaphore> signal;
  };
  // Submits the current frame: its uploads, then `commands` (may be null).
  void submit_frame(VkCommandBuffer commands, const SubmitSync& sync);
  // Submits pending uploads and waits until the GPU is idle.
  void flush_and_wait();

  // Runs `release` once no frame recorded so far can use what it frees.
  void defer(std::function<void()> release);
  // Runs what finished frames left behind, without waiting.
  void collect();

  std::expected<std::pair<VkDescriptorSet, VkDescriptorPool>, Error> allocate_set(VkDescriptorSetLayout layout);

  // Labels a Vulkan object when debug labels are available.
  void name(VkObjectType type, std::uint64_t handle, const std::string& label);

  // Reports a fatal result (a lost device) to the uncaptured-error handler.
  void check(VkResult result, std::string_view what);
  void set_error_handler(UncapturedErrorHandler handler) { on_error_ = std::move(handler); }

 private:
  struct Staging {
    VkBuffer buffer = VK_NULL_HANDLE;
    Allocation allocation;
    VkDeviceSize capacity = 0;
    VkDeviceSize used = 0;
  };
  struct FrameSlot {
    VkCommandPool pool = VK_NULL_HANDLE;
    VkCommandBuffer upload = VK_NULL_HANDLE;
    std::vector<VkCommandBuffer> commands;
    std::size_t commands_used = 0;
    VkFence fence = VK_NULL_HANDLE;
    bool in_flight = false;
    std::uint64_t serial = 0;
    Staging staging;
  };

  FrameSlot& open_frame();
  void destroy_staging(Staging& staging);

  std::shared_ptr<InstanceCore> instance_;
  VkPhysicalDevice physical_;
  VkDevice device_;
  std::uint32_t queue_family_;
  VkQueue queue_ = VK_NULL_HANDLE;
  std::unique_ptr<MemoryAllocator> memory_;
  VkPipelineCache pipeline_cache_ = VK_NULL_HANDLE;
  std::array<FrameSlot, kFramesInFlight> slots_{};
  std::uint64_t next_serial_ = 1;  // the frame being recorded, or the next one
  std::uint64_t completed_serial_ = 0;
  bool frame_open_ = false;
  std::deque<std::pair<std::uint64_t, std::function<void()>>> deletions_;
  std::vector<VkDescriptorPool> descriptor_pools_;
  PFN_vkSetDebugUtilsObjectNameEXT set_name_ = nullptr;
  UncapturedErrorHandler on_error_;
};

// A barrier that orders everything before it against everything after it.
void full_barrier(VkCommandBuffer commands);
// Moves a colour image between layouts, ordered against all other work.
void transition(VkCommandBuffer commands, VkImage image, VkImageLayout from, VkImageLayout to);

}  // namespace quorin::gpu::vk
