/*
 * Runs a window's swap chain: configure() builds it, acquire() hands out one image as a texture,
 * and present() shows that image and ends the acquisition. Each image carries two semaphores: the
 * acquire one, borrowed from a recycled pool, and the present one, made with the swap chain.
 * `acquired_` links acquire() to present() and is UINT32_MAX when no image is held. Swap-chain
 * objects are destroyed directly rather than through the deletion queue, so the GPU must be idle
 * first.
 */
#include "gpu/vulkan/vk_surface.h"

#include <algorithm>

#include "gpu/vulkan/vk_adapter.h"
#include "gpu/vulkan/vk_device.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

namespace {

// One second in nanoseconds; a longer wait comes back as SurfaceStatus::Timeout, so acquire() does
// not block forever.
constexpr std::uint64_t kAcquireTimeoutNs = 1'000'000'000;

bool is_srgb(TextureFormat f) { return f == TextureFormat::Rgba8UnormSrgb || f == TextureFormat::Bgra8UnormSrgb; }

// Shared by acquire() and present(). Suboptimal still counts as usable there, while Outdated means
// the swap chain no longer matches the surface and has to be configured again.
SurfaceStatus status_of(VkResult r) {
  switch (r) {
    case VK_SUCCESS: return SurfaceStatus::Success;
    case VK_SUBOPTIMAL_KHR: return SurfaceStatus::Suboptimal;
    case VK_TIMEOUT:
    case VK_NOT_READY: return SurfaceStatus::Timeout;
    case VK_ERROR_OUT_OF_DATE_KHR: return SurfaceStatus::Outdated;
    case VK_ERROR_SURFACE_LOST_KHR:
    case VK_ERROR_DEVICE_LOST: return SurfaceStatus::Lost;
    default: return SurfaceStatus::Other;
  }
}

}  // namespace

// The image and its memory belong to the swap chain, hence the empty Allocation and the cleared
// ownership flag. The base destructor then destroys only the view, and does so at once, because
// the view must go before the swap chain does.
VulkanSurfaceTexture::VulkanSurfaceTexture(std::shared_ptr<DeviceCore> core, TextureDesc desc, VkImage image,
                                           VkImageView view, VkSemaphore present_semaphore)
    : VulkanTexture(std::move(core), std::move(desc), image, view, Allocation{}, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR),
      present_(present_semaphore) {
  owns_image_ = false;
  release_now_ = true;
}

// Runs when the last holder lets go, which may be a deferred callback from present() rather than
// the surface, so `device` must still be valid then.
VulkanSurface::SemaphorePool::~SemaphorePool() {
  for (VkSemaphore s : free) vkDestroySemaphore(device, s, nullptr);
}

VulkanSurface::VulkanSurface(std::shared_ptr<InstanceCore> instance, VkSurfaceKHR surface)
    : instance_(std::move(instance)), surface_(surface) {}

// The order matters: wait for the GPU, drop the swap chain and semaphores, and destroy the surface
// last, since Vulkan requires its swap chains to be gone by then. A surface that was never
// configured has no core and skips to the last step.
VulkanSurface::~VulkanSurface() {
  if (core_) {
    core_->flush_and_wait();
    release_swapchain();
    acquire_pool_.reset();
  }
  vkDestroySurfaceKHR(instance_->instance, surface_, nullptr);
}

// Callers wait for the GPU first. Clearing the textures destroys their views while the images
// still exist. Calling this with no swap chain is harmless, and resetting `acquired_` makes a
// later present() return Other instead of using a dropped texture.
void VulkanSurface::release_swapchain() {
  textures_.clear();
  for (VkSemaphore s : present_semaphores_) vkDestroySemaphore(core_->device(), s, nullptr);
  present_semaphores_.clear();
  if (swapchain_) vkDestroySwapchainKHR(core_->device(), swapchain_, nullptr);
  swapchain_ = VK_NULL_HANDLE;
  acquired_ = UINT32_MAX;
}

std::vector<TextureFormat> VulkanSurface::formats(const Adapter& adapter) const {
  const auto* va = dynamic_cast<const VulkanAdapter*>(&adapter);
  if (!va || !adapter.can_present(*this)) return {};
  std::uint32_t count = 0;
  vkGetPhysicalDeviceSurfaceFormatsKHR(va->physical(), surface_, &count, nullptr);
  std::vector<VkSurfaceFormatKHR> vk_formats(count);
  vkGetPhysicalDeviceSurfaceFormatsKHR(va->physical(), surface_, &count, vk_formats.data());
  std::vector<TextureFormat> list;
  for (const auto& f : vk_formats) {
    if (f.colorSpace == VK_COLOR_SPACE_SRGB_NONLINEAR_KHR) list.push_back(from_vk(f.format));
  }
  // Moves sRGB formats to the front and keeps the driver's order within each group: Bgra8Unorm,
  // Bgra8UnormSrgb, Rgba8Unorm, Rgba8UnormSrgb becomes Bgra8UnormSrgb, Rgba8UnormSrgb, Bgra8Unorm,
  // Rgba8Unorm.
  std::ranges::stable_partition(list, is_srgb);
  return list;
}

std::expected<void, Error> VulkanSurface::configure(Device& device, const SurfaceConfiguration& config) {
  auto* vd = dynamic_cast<VulkanDevice*>(&device);
  if (!vd) return std::unexpected(Error{"not a Vulkan device"});
  // The old images may still be in use by submitted frames. A swap chain and semaphores from
  // another device cannot be reused, so they go now; on the same device the old swap chain stays
  // to be passed on as `oldSwapchain`.
  if (core_) {
    core_->flush_and_wait();
    if (core_ != vd->core()) {
      release_swapchain();
      acquire_pool_.reset();
    }
  }
  core_ = vd->core();
  if (!acquire_pool_) {
    acquire_pool_ = std::make_shared<SemaphorePool>();
    acquire_pool_->device = core_->device();
  }
  const VkPhysicalDevice physical = core_->physical();

  VkSurfaceCapabilitiesKHR caps;
  if (VkResult r = vkGetPhysicalDeviceSurfaceCapabilitiesKHR(physical, surface_, &caps); r != VK_SUCCESS) {
    return std::unexpected(error("vkGetPhysicalDeviceSurfaceCapabilitiesKHR", r));
  }
  std::uint32_t mode_count = 0;
  vkGetPhysicalDeviceSurfacePresentModesKHR(physical, surface_, &mode_count, nullptr);
  std::vector<VkPresentModeKHR> modes(mode_count);
  vkGetPhysicalDeviceSurfacePresentModesKHR(physical, surface_, &mode_count, modes.data());
  const VkPresentModeKHR mode = to_vk(config.present_mode);
  // Returning here leaves the previous swap chain in place.
  if (std::ranges::find(modes, mode) == modes.end()) return std::unexpected(Error{"unsupported present mode"});

  config_ = config;
  if (caps.maxImageExtent.width == 0 || caps.maxImageExtent.height == 0) {
    // A minimised window: nothing to draw into until it is configured again.
    release_swapchain();
    return {};
  }

  // One image more than the allowed latency, within the surface's limits; a maximum of 0 means no
  // limit. With a minimum of 2 and a latency of 2 this asks for 3, and a maximum of 2 would cut it
  // back to 2. The driver may still create more, so the real count is queried below.
  std::uint32_t images = std::max(caps.minImageCount, config.max_frame_latency + 1);
  if (caps.maxImageCount != 0) images = std::min(images, caps.maxImageCount);
  // Opaque is preferred; otherwise the first supported mode in the listed order is taken.
  VkCompositeAlphaFlagBitsKHR alpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR;
  if (!(caps.supportedCompositeAlpha & alpha)) {
    for (auto bit : {VK_COMPOSITE_ALPHA_INHERIT_BIT_KHR, VK_COMPOSITE_ALPHA_PRE_MULTIPLIED_BIT_KHR,
                     VK_COMPOSITE_ALPHA_POST_MULTIPLIED_BIT_KHR}) {
      if (caps.supportedCompositeAlpha & bit) {
        alpha = bit;
        break;
      }
    }
  }
  const VkExtent2D extent{
      std::clamp(config.width, caps.minImageExtent.width, caps.maxImageExtent.width),
      std::clamp(config.height, caps.minImageExtent.height, caps.maxImageExtent.height)};

  auto info = vk_struct<VkSwapchainCreateInfoKHR>(VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR);
  info.surface = surface_;
  info.minImageCount = images;
  info.imageFormat = to_vk(config.format);
  info.imageColorSpace = VK_COLOR_SPACE_SRGB_NONLINEAR_KHR;
  info.imageExtent = extent;
  info.imageArrayLayers = 1;
  // Taking copies lets a window show a picture it keeps between frames.
  takes_copies_ = (caps.supportedUsageFlags & VK_IMAGE_USAGE_TRANSFER_DST_BIT) != 0;
  info.imageUsage = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | (takes_copies_ ? VK_IMAGE_USAGE_TRANSFER_DST_BIT : 0);
  info.imageSharingMode = VK_SHARING_MODE_EXCLUSIVE;
  info.preTransform = caps.currentTransform;
  info.compositeAlpha = alpha;
  info.presentMode = mode;
  info.clipped = VK_TRUE;
  info.oldSwapchain = swapchain_;
  VkSwapchainKHR created = VK_NULL_HANDLE;
  const VkResult r = vkCreateSwapchainKHR(core_->device(), &info, nullptr, &created);
  // Vulkan retires the old swap chain even when creating the new one fails, so it is released
  // either way. After a failure `swapchain_` is null and acquire() reports Occluded.
  release_swapchain();
  if (r != VK_SUCCESS) return std::unexpected(error("vkCreateSwapchainKHR", r));
  swapchain_ = created;

  std::uint32_t count = 0;
  vkGetSwapchainImagesKHR(core_->device(), swapchain_, &count, nullptr);
  std::vector<VkImage> vk_images(count);
  vkGetSwapchainImagesKHR(core_->device(), swapchain_, &count, vk_images.data());
  // Textures are added in image order, because acquire() uses the index Vulkan returns to look up
  // `textures_`.
  for (std::uint32_t i = 0; i < count; ++i) {
    auto view_info = vk_struct<VkImageViewCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO);
    view_info.image = vk_images[i];
    view_info.viewType = VK_IMAGE_VIEW_TYPE_2D;
    view_info.format = info.imageFormat;
    view_info.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    VkImageView view = VK_NULL_HANDLE;
    VkSemaphore present = VK_NULL_HANDLE;
    const auto sem_info = vk_struct<VkSemaphoreCreateInfo>(VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO);
    if (VkResult vr = vkCreateImageView(core_->device(), &view_info, nullptr, &view); vr != VK_SUCCESS) {
      return std::unexpected(error("vkCreateImageView", vr));
    }
    if (VkResult sr = vkCreateSemaphore(core_->device(), &sem_info, nullptr, &present); sr != VK_SUCCESS) {
      vkDestroyImageView(core_->device(), view, nullptr);
      return std::unexpected(error("vkCreateSemaphore", sr));
    }
    present_semaphores_.push_back(present);
    TextureDesc desc{"surface", extent.width, extent.height, config.format,
                     takes_copies_ ? TextureUsage::RenderAttachment | TextureUsage::CopyDst
                                   : TextureUsage::RenderAttachment};
    textures_.push_back(std::make_unique<VulkanSurfaceTexture>(core_, desc, vk_images[i], view, present));
  }
  incremental_ = offers_incremental_present(physical);
  presented_since_configure_ = false;
  return {};
}

// Without a swap chain, as for a minimised window, this reports Occluded. On success the texture
// stays owned by the surface and is valid only until the swap chain is released.
SurfaceFrame VulkanSurface::acquire() {
  if (!core_) return {SurfaceStatus::Lost, nullptr};
  if (!swapchain_) return {SurfaceStatus::Occluded, nullptr};
  VkSemaphore semaphore = VK_NULL_HANDLE;
  if (!acquire_pool_->free.empty()) {
    semaphore = acquire_pool_->free.back();
    acquire_pool_->free.pop_back();
  } else {
    const auto info = vk_struct<VkSemaphoreCreateInfo>(VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO);
    if (vkCreateSemaphore(core_->device(), &info, nullptr, &semaphore) != VK_SUCCESS) {
      return {SurfaceStatus::Other, nullptr};
    }
  }
  std::uint32_t index = 0;
  const VkResult r =
      vkAcquireNextImageKHR(core_->device(), swapchain_, kAcquireTimeoutNs, semaphore, VK_NULL_HANDLE, &index);
  const SurfaceStatus status = status_of(r);
  if (status != SurfaceStatus::Success && status != SurfaceStatus::Suboptimal) {
    acquire_pool_->free.push_back(semaphore);  // not signalled on failure
    if (r == VK_ERROR_DEVICE_LOST) core_->check(r, "vkAcquireNextImageKHR");
    return {status, nullptr};
  }
  acquired_ = index;
  // This also clears the texture's submitted flag, which is how present() can tell whether the
  // frame was drawn.
  textures_[index]->set_acquire_semaphore(semaphore);
  return {status, textures_[index].get(), takes_copies_};
}

SurfaceStatus VulkanSurface::present(std::span<const PixelRect> changed) {
  if (acquired_ == UINT32_MAX) return SurfaceStatus::Other;
  VulkanSurfaceTexture& texture = *textures_[acquired_];
  if (!texture.submitted()) {
    // Nothing was drawn: the image still has to reach the present layout and
    // the acquisition has to be waited for.
    VkCommandBuffer commands = core_->frame_commands();
    // Starting from the undefined layout lets the driver discard the old contents, which is fine
    // as nothing was drawn.
    transition(commands, texture.image(), VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR);
    texture.mark_initialized();
    core_->submit_frame(commands, {{texture.acquire_semaphore()}, {texture.present_semaphore()}});
    texture.mark_submitted();
  }
  const VkSemaphore wait = texture.present_semaphore();
  auto info = vk_struct<VkPresentInfoKHR>(VK_STRUCTURE_TYPE_PRESENT_INFO_KHR);
  info.waitSemaphoreCount = 1;
  info.pWaitSemaphores = &wait;
  info.swapchainCount = 1;
  info.pSwapchains = &swapchain_;
  info.pImageIndices = &acquired_;
  // The first picture after a (re)configuration is new everywhere.
  std::vector<VkRectLayerKHR> rects;
  VkPresentRegionKHR region{};
  auto regions = vk_struct<VkPresentRegionsKHR>(VK_STRUCTURE_TYPE_PRESENT_REGIONS_KHR);
  // The regions are only a hint and need an earlier picture to build on. An empty `changed` leaves
  // pNext unset, which presents the whole image as changed.
  if (incremental_ && presented_since_configure_ && !changed.empty()) {
    for (const PixelRect& r : changed) {
      // A rectangle at (10, 20) of 30 by 40 becomes offset {10, 20}, extent {30, 40} and layer 0,
      // the only layer these images have.
      rects.push_back({{static_cast<std::int32_t>(r.x), static_cast<std::int32_t>(r.y)}, {r.width, r.height}, 0});
    }
    region.rectangleCount = static_cast<std::uint32_t>(rects.size());
    region.pRectangles = rects.data();
    regions.swapchainCount = 1;
    regions.pRegions = &region;
    info.pNext = &regions;
  }
  const VkResult r = vkQueuePresentKHR(core_->queue(), &info);
  presented_since_configure_ = true;
  // The frame's submission waits on this semaphore, so it returns to the pool through the deletion
  // queue, not at once. Holding the pool by shared pointer keeps it alive if the surface drops it
  // first.
  core_->defer([pool = acquire_pool_, s = texture.acquire_semaphore()] { pool->free.push_back(s); });
  // Reset only after the present call, because `info` points at this field.
  acquired_ = UINT32_MAX;
  if (r == VK_ERROR_DEVICE_LOST) core_->check(r, "vkQueuePresentKHR");
  return status_of(r);
}

}  // namespace quorin::gpu::vk
