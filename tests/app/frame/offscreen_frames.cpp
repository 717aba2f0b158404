/*
 * Draws whole window frames on a software Vulkan device and hands their pixels to tests as RGBA
 * bytes. The constructor runs the GPU warm-up, waits for its device and builds a renderer; a
 * failure is reported to GoogleTest and leaves renderer_ empty, which makes render return nothing.
 * render lays out the panes, shapes the labels, paints the draw data, draws it into a texture and
 * reads that back.
 */
#include "app/frame/offscreen_frames.h"

#include <chrono>

#include <gtest/gtest.h>

#include "ui/window/input/action_table.h"
#include "gpu/adapter_order.h"
#include "gpu/vulkan/vk_instance.h"
#include "support/software_vulkan.h"
#include "ui/window/frame/frame_list.h"
#include "ui/window/frame/window_texts.h"

namespace quorin::testing {

using namespace std::chrono_literals;

OffscreenFrames::OffscreenFrames(text::FontContext& fonts) : fonts_(fonts) {
  keep_vulkan_libraries_loaded();
  // The environment has to be set before the warm-up creates the Vulkan instance, since the loader
  // reads it then.
  use_software_vulkan(env_);
  env_.unset(gpu::kAdapterOverrideEnv);
  auto handover = gpu::make_gpu_handover();
  gpu::WarmupConfig config;
  config.create_instance = [] { return gpu::vk::create_vulkan_instance({.validation = true}); };
  config.read_gpu_adapter = [] { return std::nullopt; };
  // An alert from the warm-up fails the running test.
  config.alert = [](std::string_view message) { ADD_FAILURE() << message; };
  if (!gpu::start_gpu_warmup(handover, config)) {
    ADD_FAILURE() << "the GPU warm-up did not start";
    return;
  }
  // Waits up to 60 seconds; a timeout leaves context_ empty, which the next check catches.
  context_ = handover->recv_for(60s);
  if (!context_ || !context_->device) {
    ADD_FAILURE() << "no GPU device";
    return;
  }
  // Kept in a local until ensure succeeds, so a non-null renderer_ means one that was built. Its
  // format matches the target texture in render.
  auto renderer = std::make_unique<gpu::UiRenderer>(*context_->device->device, gpu::RendererConfig{});
  if (!renderer->ensure(gpu::TextureFormat::Rgba8Unorm)) {
    ADD_FAILURE() << "the renderer could not be built";
    return;
  }
  renderer_ = std::move(renderer);
}

OffscreenFrames::~OffscreenFrames() {
  // The renderer was built on the device that context_ holds, so it goes first.
  renderer_.reset();
  if (context_ && context_->device) context_->device->device->wait_idle();
}

std::optional<std::vector<std::uint8_t>> OffscreenFrames::render(ui::UiState& ui, std::uint32_t width,
                                                                 std::uint32_t height) {
  if (!ready()) return std::nullopt;
  gpu::Device& device = *context_->device->device;
  // The texture is both drawn into and copied from, hence the two usages.
  auto target = device.create_texture({"test-frame", width, height, gpu::TextureFormat::Rgba8Unorm,
                                       gpu::TextureUsage::RenderAttachment | gpu::TextureUsage::CopySrc});
  if (!target) {
    ADD_FAILURE() << "no target texture";
    return std::nullopt;
  }
  gpu::FrameSettings settings;
  settings.scale = {1, 1, true, width, height};
  settings.faces = &fonts_.faces();
  const ui::PaneLayout layout =
      ui::layout_panes(ui, ui::Rect{2, 2, static_cast<float>(width) - 4.0F, static_cast<float>(height) - 4.0F});
  ui::shape_all_ui_texts(ui, fonts_);  // the window's shared labels, as window creation shapes them
  gpu::FrameDrawData frame = ui::paint_frame({.ui = ui,
                                              .fonts = fonts_,
                                              .layout = layout,
                                              .width = width,
                                              .height = height,
                                              .quick_bar_enable = ui::enabled_actions(ui)});
  auto drawn = renderer_->render(std::move(frame), settings, **target);
  if (!drawn) {
    ADD_FAILURE() << drawn.error().message;
    return std::nullopt;
  }
  auto image = device.read_texture(**target);
  if (!image) {
    ADD_FAILURE() << "the frame could not be read back";
    return std::nullopt;
  }
  // The device finishes its work before the local target goes out of scope.
  device.wait_idle();
  return std::move(*image);
}

std::array<int, 3> pixel_at(const std::vector<std::uint8_t>& image, std::uint32_t width, float x, float y) {
  // Rows are packed at four bytes a pixel and fractions are cut off: x 10.7, y 2 in an 800 px wide
  // image gives (2 × 800 + 10) × 4 = 6440. The point must lie inside the image; alpha is left out.
  const std::size_t at = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
  return {image[at], image[at + 1], image[at + 2]};
}

}  // namespace quorin::testing
