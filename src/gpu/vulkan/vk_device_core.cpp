/*
 * Records GPU work in numbered frames and uses the numbers to decide when memory and objects can
 * be reused or freed. The first upload, staging or command request opens a frame in one of the
 * rotating slots, waiting if that slot is still busy. Submission hands the slot's fence to the
 * queue and advances the serial. Later, collect() turns signalled fences into a completed serial
 * and runs the deferred releases up to it. There is no locking here, so callers must serialise
 * access to the frame state.
 */
#include "gpu/vulkan/vk_device_core.h"

#include <bit>
#include <cstdio>
#include <string>

#include "gpu/vulkan/vk_pipeline_cache.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

namespace {

constexpr VkDeviceSize kMinStaging = VkDeviceSize{1} << 20;
constexpr VkDeviceSize kStagingAlign = 16;
constexpr std::uint32_t kSetsPerPool = 64;

}  // namespace

// A global memory barrier covers buffers and images alike but cannot change an image layout;
// transition() is needed for that.
void full_barrier(VkCommandBuffer commands) {
  auto barrier = vk_struct<VkMemoryBarrier>(VK_STRUCTURE_TYPE_MEMORY_BARRIER);
  barrier.srcAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
  barrier.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
  vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 1,
                       &barrier, 0, nullptr, 0, nullptr);
}

// `from` must be the image's current layout, or VK_IMAGE_LAYOUT_UNDEFINED when its old contents
// may be lost.
void transition(VkCommandBuffer commands, VkImage image, VkImageLayout from, VkImageLayout to) {
  auto barrier = vk_struct<VkImageMemoryBarrier>(VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER);
  barrier.srcAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
  barrier.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
  barrier.oldLayout = from;
  barrier.newLayout = to;
  barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  barrier.image = image;
  // Covers mip level 0 of array layer 0 and nothing else; an image with more levels or layers
  // would keep those in their old layout.
  barrier.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 0,
                       nullptr, 0, nullptr, 1, &barrier);
}

DeviceCore::DeviceCore(std::shared_ptr<InstanceCore> instance, VkPhysicalDevice physical, VkDevice device,
                       std::uint32_t queue_family)
    : instance_(std::move(instance)), physical_(physical), device_(device), queue_family_(queue_family) {
  vkGetDeviceQueue(device_, queue_family_, 0, &queue_);
  memory_ = std::make_unique<MemoryAllocator>(physical_, device_);
  if (instance_->has_debug_utils) {
    set_name_ = reinterpret_cast<PFN_vkSetDebugUtilsObjectNameEXT>(
        vkGetInstanceProcAddr(instance_->instance, "vkSetDebugUtilsObjectNameEXT"));
  }
}

// Must succeed before a frame is opened. A failure returns midway with some slots still empty,
// which the destructor copes with by testing the handles for null.
std::expected<void, Error> DeviceCore::init() {
  // Without a cache the pipelines are simply compiled again.
  pipeline_cache_ = create_pipeline_cache(device_, physical_, instance_->pipeline_cache_file);
  for (FrameSlot& slot : slots_) {
    auto pool = vk_struct<VkCommandPoolCreateInfo>(VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO);
    pool.queueFamilyIndex = queue_family_;
    pool.flags = VK_COMMAND_POOL_CREATE_TRANSIENT_BIT;
    if (VkResult r = vkCreateCommandPool(device_, &pool, nullptr, &slot.pool); r != VK_SUCCESS) {
      return std::unexpected(error("vkCreateCommandPool", r));
    }
    auto alloc = vk_struct<VkCommandBufferAllocateInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO);
    alloc.commandPool = slot.pool;
    alloc.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    alloc.commandBufferCount = 1;
    if (VkResult r = vkAllocateCommandBuffers(device_, &alloc, &slot.upload); r != VK_SUCCESS) {
      return std::unexpected(error("vkAllocateCommandBuffers", r));
    }
    // The fence starts unsignalled, which is fine for a slot's first use because open_frame()
    // waits just when in_flight is set.
    auto fence = vk_struct<VkFenceCreateInfo>(VK_STRUCTURE_TYPE_FENCE_CREATE_INFO);
    if (VkResult r = vkCreateFence(device_, &fence, nullptr, &slot.fence); r != VK_SUCCESS) {
      return std::unexpected(error("vkCreateFence", r));
    }
  }
  return {};
}

// The order matters: the GPU must be idle before anything is freed, and the queued releases run
// while the allocator and descriptor pools they may need still exist. The allocator goes before
// the device because its memory belongs to that device.
DeviceCore::~DeviceCore() {
  if (frame_open_) submit_frame(VK_NULL_HANDLE, {});
  vkDeviceWaitIdle(device_);
  while (!deletions_.empty()) {
    // The entry is moved out and popped before it runs, so a release that defers another one can
    // change the queue without harm; the loop then picks up the new entry too.
    auto release = std::move(deletions_.front().second);
    deletions_.pop_front();
    release();
  }
  for (FrameSlot& slot : slots_) {
    destroy_staging(slot.staging);
    if (slot.fence) vkDestroyFence(device_, slot.fence, nullptr);
    if (slot.pool) vkDestroyCommandPool(device_, slot.pool, nullptr);
  }
  for (VkDescriptorPool pool : descriptor_pools_) vkDestroyDescriptorPool(device_, pool, nullptr);
  if (pipeline_cache_ != VK_NULL_HANDLE) {
    save_pipeline_cache(device_, pipeline_cache_, instance_->pipeline_cache_file);
    vkDestroyPipelineCache(device_, pipeline_cache_, nullptr);
  }
  memory_.reset();
  vkDestroyDevice(device_, nullptr);
}

void DeviceCore::destroy_staging(Staging& staging) {
  if (staging.buffer) vkDestroyBuffer(device_, staging.buffer, nullptr);
  memory_->release(staging.allocation);
  staging = Staging{};
}

void DeviceCore::collect() {
  for (FrameSlot& slot : slots_) {
    if (slot.in_flight && vkGetFenceStatus(device_, slot.fence) == VK_SUCCESS) {
      slot.in_flight = false;
      // Slots are visited in array order, not serial order. If slot 0 finished frame 4 and slot 1
      // frame 3, the maximum keeps the result at 4.
      completed_serial_ = std::max(completed_serial_, slot.serial);
    }
  }
  // Every frame begins with a full barrier, so a finished frame implies that
  // all earlier frames finished too.
  while (!deletions_.empty() && deletions_.front().first <= completed_serial_) {
    auto release = std::move(deletions_.front().second);
    deletions_.pop_front();
    release();
  }
}

DeviceCore::FrameSlot& DeviceCore::open_frame() {
  // Serials alternate between the slots: frame 1 uses slot 1, frame 2 slot 0, and frame 3 slot 1
  // again, so opening frame 3 may have to wait for frame 1.
  FrameSlot& slot = slots_[next_serial_ % kFramesInFlight];
  if (frame_open_) return slot;
  if (slot.in_flight) {
    check(vkWaitForFences(device_, 1, &slot.fence, VK_TRUE, UINT64_MAX), "vkWaitForFences");
  }
  // Has to come before the fence reset: collect() learns from the signalled fence that the slot's
  // old frame is done, and a reset would wipe that out.
  collect();
  vkResetFences(device_, 1, &slot.fence);
  // Resets the upload buffer and the encoder buffers together while keeping them allocated, so
  // setting commands_used to zero is enough to hand them out again.
  vkResetCommandPool(device_, slot.pool, 0);
  slot.commands_used = 0;
  slot.staging.used = 0;
  auto begin = vk_struct<VkCommandBufferBeginInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO);
  begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
  vkBeginCommandBuffer(slot.upload, &begin);
  full_barrier(slot.upload);
  frame_open_ = true;
  return slot;
}

VkCommandBuffer DeviceCore::upload_commands() { return open_frame().upload; }

VkCommandBuffer DeviceCore::frame_commands() {
  FrameSlot& slot = open_frame();
  // The pool grows just when this frame needs more buffers than earlier frames in the slot did;
  // otherwise an existing one is reused.
  if (slot.commands_used == slot.commands.size()) {
    auto alloc = vk_struct<VkCommandBufferAllocateInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO);
    alloc.commandPool = slot.pool;
    alloc.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    alloc.commandBufferCount = 1;
    VkCommandBuffer cb = VK_NULL_HANDLE;
    check(vkAllocateCommandBuffers(device_, &alloc, &cb), "vkAllocateCommandBuffers");
    slot.commands.push_back(cb);
  }
  VkCommandBuffer cb = slot.commands[slot.commands_used++];
  auto begin = vk_struct<VkCommandBufferBeginInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO);
  begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
  vkBeginCommandBuffer(cb, &begin);
  return cb;
}

// The returned pointer is into host-coherent mapped memory, so writes need no explicit flush, but
// they must be done before the frame is submitted. The range is recycled when the slot is next
// opened.
std::expected<StagingSpan, Error> DeviceCore::stage(VkDeviceSize bytes) {
  FrameSlot& slot = open_frame();
  Staging& s = slot.staging;
  // Rounds up to the next multiple of 16: with 20 bytes used, (20 + 15) / 16 * 16 gives offset 32.
  VkDeviceSize offset = (s.used + kStagingAlign - 1) / kStagingAlign * kStagingAlign;
  if (s.buffer == VK_NULL_HANDLE || offset + bytes > s.capacity) {
    // Copies recorded earlier in this frame still read the old buffer.
    if (s.buffer != VK_NULL_HANDLE) {
      defer([this, old = s]() mutable { destroy_staging(old); });
    }
    Staging grown;
    // Doubles at least, then rounds up to a power of two. A 3 MiB request against a 1 MiB buffer
    // compares 3 with 2 and gets 4 MiB; a first request of 100 bytes gets the 1 MiB minimum.
    grown.capacity = std::max(kMinStaging, std::bit_ceil(std::max(bytes, s.capacity * 2)));
    auto info = vk_struct<VkBufferCreateInfo>(VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO);
    info.size = grown.capacity;
    info.usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT;
    info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    if (VkResult r = vkCreateBuffer(device_, &info, nullptr, &grown.buffer); r != VK_SUCCESS) {
      // The old buffer is already queued for destruction, so the slot must forget it or it would
      // be used and destroyed again. The next call starts with a fresh buffer.
      s = Staging{};
      return std::unexpected(error("vkCreateBuffer (staging)", r));
    }
    VkMemoryRequirements needs;
    vkGetBufferMemoryRequirements(device_, grown.buffer, &needs);
    auto memory = memory_->allocate(
        needs, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, 0, ResourceKind::Linear);
    if (!memory) {
      vkDestroyBuffer(device_, grown.buffer, nullptr);
      s = Staging{};
      return std::unexpected(memory.error());
    }
    grown.allocation = *memory;
    vkBindBufferMemory(device_, grown.buffer, memory->memory, memory->offset);
    s = grown;
    offset = 0;
  }
  s.used = offset + bytes;
  return StagingSpan{s.buffer, offset, s.allocation.mapped + offset};
}

// `commands` has to come from frame_commands() of this same frame and still be recording, since it
// is ended here. With no frame open, one is opened, so an upload buffer is there to submit.
void DeviceCore::submit_frame(VkCommandBuffer commands, const SubmitSync& sync) {
  FrameSlot& slot = open_frame();
  vkEndCommandBuffer(slot.upload);
  if (commands) vkEndCommandBuffer(commands);
  std::vector<VkCommandBuffer> buffers{slot.upload};
  if (commands) buffers.push_back(commands);
  // Vulkan reads the stage masks as an array parallel to the wait semaphores, so three semaphores
  // need three equal entries.
  const std::vector<VkPipelineStageFlags> stages(sync.wait.size(), VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT);
  auto info = vk_struct<VkSubmitInfo>(VK_STRUCTURE_TYPE_SUBMIT_INFO);
  info.waitSemaphoreCount = static_cast<std::uint32_t>(sync.wait.size());
  info.pWaitSemaphores = sync.wait.data();
  info.pWaitDstStageMask = stages.data();
  info.commandBufferCount = static_cast<std::uint32_t>(buffers.size());
  info.pCommandBuffers = buffers.data();
  info.signalSemaphoreCount = static_cast<std::uint32_t>(sync.signal.size());
  info.pSignalSemaphores = sync.signal.data();
  const VkResult r = vkQueueSubmit(queue_, 1, &info, slot.fence);
  check(r, "vkQueueSubmit");
  // A failed submit never signals the fence, so marking the slot busy would make the next
  // open_frame() on it wait forever. The serial still advances, and releases tied to the failed
  // frame run once a later one completes.
  slot.in_flight = r == VK_SUCCESS;
  slot.serial = next_serial_++;
  frame_open_ = false;
}

void DeviceCore::flush_and_wait() {
  if (frame_open_) submit_frame(VK_NULL_HANDLE, {});
  check(vkQueueWaitIdle(queue_), "vkQueueWaitIdle");
  collect();
}

// With no frame open the tag is the serial of the next one: after frame 5 is submitted, a release
// gets 6 and waits for frame 6 to finish, even across flush_and_wait(). Serials never decrease
// along the queue, so collect() can stop at the first entry that is too new.
void DeviceCore::defer(std::function<void()> release) {
  deletions_.emplace_back(next_serial_, std::move(release));
}

// Tries the newest pool first and moves on after any failure, adding a pool when none can serve
// the layout. The pool is returned with the set because freeing a set requires naming its pool.
std::expected<std::pair<VkDescriptorSet, VkDescriptorPool>, Error> DeviceCore::allocate_set(
    VkDescriptorSetLayout layout) {
  auto info = vk_struct<VkDescriptorSetAllocateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO);
  info.descriptorSetCount = 1;
  info.pSetLayouts = &layout;
  for (auto it = descriptor_pools_.rbegin(); it != descriptor_pools_.rend(); ++it) {
    info.descriptorPool = *it;
    VkDescriptorSet set = VK_NULL_HANDLE;
    if (vkAllocateDescriptorSets(device_, &info, &set) == VK_SUCCESS) return std::pair{set, *it};
  }
  // Leaves room for an average of two descriptors of each kind per set, 128 in all; sets that use
  // more can exhaust a pool before it holds 64.
  const VkDescriptorPoolSize sizes[] = {
      {VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, kSetsPerPool * 2},
      {VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE, kSetsPerPool * 2},
      {VK_DESCRIPTOR_TYPE_SAMPLER, kSetsPerPool * 2},
  };
  auto pool_info = vk_struct<VkDescriptorPoolCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO);
  pool_info.flags = VK_DESCRIPTOR_POOL_CREATE_FREE_DESCRIPTOR_SET_BIT;
  pool_info.maxSets = kSetsPerPool;
  pool_info.poolSizeCount = 3;
  pool_info.pPoolSizes = sizes;
  VkDescriptorPool pool = VK_NULL_HANDLE;
  if (VkResult r = vkCreateDescriptorPool(device_, &pool_info, nullptr, &pool); r != VK_SUCCESS) {
    return std::unexpected(error("vkCreateDescriptorPool", r));
  }
  // Stored before the allocation is tried, so the destructor still frees the pool if that
  // allocation fails.
  descriptor_pools_.push_back(pool);
  info.descriptorPool = pool;
  VkDescriptorSet set = VK_NULL_HANDLE;
  if (VkResult r = vkAllocateDescriptorSets(device_, &info, &set); r != VK_SUCCESS) {
    return std::unexpected(error("vkAllocateDescriptorSets", r));
  }
  return std::pair{set, pool};
}

void DeviceCore::name(VkObjectType type, std::uint64_t handle, const std::string& label) {
  if (!set_name_ || label.empty()) return;
  auto info = vk_struct<VkDebugUtilsObjectNameInfoEXT>(VK_STRUCTURE_TYPE_DEBUG_UTILS_OBJECT_NAME_INFO_EXT);
  info.objectType = type;
  info.objectHandle = handle;
  info.pObjectName = label.c_str();
  set_name_(device_, &info);
}

// Reports and returns without throwing, so callers carry on after a failure. Suboptimal, timeout
// and not-ready results are ordinary outcomes and pass silently.
void DeviceCore::check(VkResult result, std::string_view what) {
  if (result == VK_SUCCESS || result == VK_SUBOPTIMAL_KHR || result == VK_TIMEOUT || result == VK_NOT_READY) {
    return;
  }
  const Error e = error(what, result);
  if (on_error_) {
    on_error_(e);
  } else {
    std::fprintf(stderr, "[gpu] %s\n", e.message.c_str());
  }
}

}  // namespace quorin::gpu::vk
