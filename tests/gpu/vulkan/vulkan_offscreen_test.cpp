// Renders on the real Vulkan driver (lavapipe unless one is pinned) with
// the validation layer on; any validation error fails the test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "gpu/adapter_order.h"
#include "gpu/adapter_registry.h"
#include "gpu/gpu_warmup.h"
#include "gpu/vulkan/vk_device.h"
#include "gpu/vulkan/vk_instance.h"
#include "shaders/mask_frag.h"
#include "shaders/quad_vert.h"
#include "shaders/solid_frag.h"
#include "support/env_guard.h"
#include "support/software_vulkan.h"

namespace quorin::gpu {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// pixel() takes kWidth as the row length of an image, so it fits only images read back from
// targets of this width.
constexpr std::uint32_t kWidth = 64;
constexpr std::uint32_t kHeight = 48;

// One instance in the vertex buffer: rect is x, y, width, height in target pixels at byte 0, color
// is RGBA at byte 16. make_scene hands these offsets and sizeof(Quad) to the pipelines, so a
// change of layout must be made there too.
struct Quad {
  float rect[4];
  float color[4];
};

template <typename T>
std::span<const std::byte> bytes_of(const T& value) {
  return std::as_bytes(std::span(&value, 1));
}

// The objects a test draws with: uniforms, instances, a one-channel mask and
// the "solid" and "mask" pipelines.
struct Scene {
  std::shared_ptr<Buffer> uniforms, instances;
  std::shared_ptr<Texture> mask;
  std::shared_ptr<BindGroup> uniform_group, mask_group;
  std::shared_ptr<Pipeline> solid, masked;
};

// Unwraps a creation result. A failure is recorded with its message but does not stop the test:
// the caller gets a null pointer. error() is read only when the expectation fails, so a successful
// result never has it called.
template <typename T>
std::shared_ptr<T> ok(std::expected<std::shared_ptr<T>, Error> made) {
  EXPECT_TRUE(made) << made.error().message;
  return made ? *made : nullptr;
}

// target_format goes into both pipelines and must match the format of the texture the passes later
// draw to.
Scene make_scene(Device& device, TextureFormat target_format) {
  Scene s;
  // 16 bytes hold the four floats the tests write: target width, target height and two zeros.
  s.uniforms = ok(device.create_buffer({"test-uniform", 16, BufferUsage::Uniform | BufferUsage::CopyDst}));
  s.instances = ok(device.create_buffer({"test-instances", 4 * sizeof(Quad), BufferUsage::Vertex | BufferUsage::CopyDst}));
  s.mask = ok(device.create_texture({"test-mask", 4, 4, TextureFormat::R8Unorm, TextureUsage::Sampled | TextureUsage::CopyDst}));
  // Nearest filtering keeps the edge of the mask hard. A blend between neighbouring texels would
  // give half-covered pixels around x = 47 and 48, where the first test expects pure green and
  // pure blue.
  auto sampler = ok(device.create_sampler({"test-sampler", FilterMode::Nearest}));
  auto uniform_layout = ok(device.create_bind_group_layout(
      {"test-uniform-bgl", {{0, BindingKind::UniformBuffer, ShaderStages::Vertex}}}));
  auto texture_layout = ok(device.create_bind_group_layout(
      {"test-tex-bgl",
       {{0, BindingKind::SampledTexture, ShaderStages::Fragment}, {1, BindingKind::Sampler, ShaderStages::Fragment}}}));
  // The fields of an entry are binding, buffer, texture and sampler; the ones a binding does not
  // use stay empty. Binding numbers must match those of the layout above.
  s.uniform_group = ok(device.create_bind_group({"test-uniform-bg", uniform_layout, {{0, s.uniforms, {}, {}}}}));
  s.mask_group =
      ok(device.create_bind_group({"test-tex-bg", texture_layout, {{0, {}, s.mask, {}}, {1, {}, {}, sampler}}}));

  PipelineDesc desc;
  desc.vertex_spirv = shaders::kQuadVert;
  desc.fragment_spirv = shaders::kSolidFrag;
  desc.bind_group_layouts = {uniform_layout};
  desc.instance_stride = sizeof(Quad);
  desc.attributes = {{0, 0, VertexFormat::Float32x4}, {1, 16, VertexFormat::Float32x4}};
  desc.color_format = target_format;
  desc.label = "solid";
  s.solid = ok(device.create_pipeline(desc));
  // The same description is reused for the second pipeline. Vertex shader, instance layout and
  // target format carry over; label, fragment shader and layouts are replaced, with the mask's
  // texture and sampler added as group 1.
  desc.label = "mask";
  desc.fragment_spirv = shaders::kMaskFrag;
  desc.bind_group_layouts = {uniform_layout, texture_layout};
  s.masked = ok(device.create_pipeline(desc));
  return s;
}

class VulkanOffscreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    quorin::testing::keep_vulkan_libraries_loaded();
  }

  // Runs before the test body calls warm_up(), so the environment is already set when the Vulkan
  // instance is created.
  void SetUp() override {
    quorin::testing::use_software_vulkan(env_);
    env_.unset(kAdapterOverrideEnv);
  }

  // Through the same path the program starts with: the warm-up thread and
  // its one-slot hand-over.
  GpuContext warm_up() {
    // The context is built on another thread and awaited here for up to 60 seconds. On a timeout
    // the expectation fails and an empty context comes back, so a test must assert on its members
    // before it dereferences them.
    auto handover = make_gpu_handover();
    WarmupConfig config;
    config.create_instance = [] { return vk::create_vulkan_instance({.validation = true}); };
    config.read_gpu_adapter = [] { return std::nullopt; };
    // An alert raised during the warm-up fails the test and puts its message in the report.
    config.alert = [](std::string_view message) { ADD_FAILURE() << message; };
    EXPECT_TRUE(start_gpu_warmup(handover, config));
    auto context = handover->recv_for(60s);
    EXPECT_TRUE(context);
    return context ? std::move(*context) : GpuContext{};
  }

  quorin::testing::EnvGuard env_;
};

// Expects tightly packed rows of four bytes per pixel and does not check bounds: x must stay below
// kWidth and y below the image height. For (16, 8) the offset is (8 * 64 + 16) * 4 = 2112.
std::array<std::uint8_t, 4> pixel(const std::vector<std::uint8_t>& image, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = (std::size_t{y} * kWidth + x) * 4;
  return {image[at], image[at + 1], image[at + 2], image[at + 3]};
}

TEST_F(VulkanOffscreen, WarmedUpDeviceClearsScissorsDrawsAndReadsBack) {
  ::testing::internal::CaptureStderr();
  GpuContext context = warm_up();
  // The capture ends before the first assertion, so it is closed even when the warm-up failed, and
  // the text can be shown with the assertion on the device.
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(context.instance);
  ASSERT_TRUE(context.device) << err;
  Device& device = *context.device->device;
  const AdapterInfo& info = context.device->adapter->info();
  // With a pinned hardware driver these two checks do not apply; the rest of the test runs on
  // either kind of adapter.
  if (info.type == DeviceType::Cpu) {
    EXPECT_THAT(err, HasSubstr("[gpu] software-fallback: " + info.name + " | backend = Vulkan | type = Cpu | driver = "));
    EXPECT_TRUE(enumerated_adapters().empty()) << "CPU adapters are not listed";
  }
  EXPECT_EQ(active_adapter_name(), info.name);
  EXPECT_EQ(device.features().dual_source_blending, context.device->adapter->features().dual_source_blending)
      << "dual-source blending is taken whenever the adapter offers it";

  {
    auto target = ok(device.create_texture({"test-target", kWidth, kHeight, TextureFormat::Rgba8Unorm,
                                            TextureUsage::RenderAttachment | TextureUsage::CopySrc}));
    Scene s = make_scene(device, TextureFormat::Rgba8Unorm);

    const float screen[4] = {kWidth, kHeight, 0, 0};
    device.queue().write_buffer(*s.uniforms, 0, std::as_bytes(std::span(screen)));
    // All three quads are uploaded at once. The last argument of each draw call is the first
    // instance, so 0, 1 and 2 pick red, green and white from the same buffer.
    const Quad quads[3] = {
        {{0, 0, kWidth, kHeight}, {1, 0, 0, 1}},  // red over everything, cut by the scissor
        {{40, 24, 16, 16}, {0, 1, 0, 1}},         // green through the mask: left half only
        {{0, 40, 8, 8}, {1, 1, 1, 1}},            // white, drawn in a later pass
    };
    device.queue().write_buffer(*s.instances, 0, std::as_bytes(std::span(quads)));
    std::array<std::uint8_t, 16> mask{};
    // Sets the two left texels of each row and leaves the two right ones at 0. Stretched over a
    // quad 16 pixels wide, a texel covers 4 pixels: x 40 to 47 is drawn, x 48 to 55 is not.
    for (std::size_t row = 0; row < 4; ++row) mask[row * 4] = mask[row * 4 + 1] = 255;
    device.queue().write_texture(*s.mask, {0, 0, 4, 4}, std::as_bytes(std::span(mask)), 4);

    auto encoder = device.create_command_encoder("ui-encoder");
    {
      // Clears to blue, the colour the probes expect wherever no quad reaches.
      auto pass = encoder->begin_render_pass({"ui-segment-pass", target.get(), LoadOp::Clear, {0, 0, 1, 1}});
      pass->set_pipeline(*s.solid);
      pass->set_bind_group(0, *s.uniform_group);
      pass->set_vertex_buffer(0, *s.instances);
      // Covers x 16 to 31 and y 8 to 23. The red quad fills the whole target, so red at (16, 8)
      // and (31, 23) with blue at (15, 12), (32, 12) and (20, 24) pins the edges of the scissor.
      pass->set_scissor({16, 8, 16, 16});
      pass->draw(6, 1, 0, 0);
      // The scissor stays in force for later draws of the pass. Without widening it again the
      // green quad, which starts at (40, 24), would be cut away completely.
      pass->set_scissor({0, 0, kWidth, kHeight});
      pass->set_pipeline(*s.masked);
      pass->set_bind_group(0, *s.uniform_group);
      pass->set_bind_group(1, *s.mask_group);
      pass->draw(6, 1, 0, 1);
      pass->end();
    }
    {
      // Load keeps what the first pass drew; a clear here would wipe out the red and green areas
      // that are probed below.
      auto pass = encoder->begin_render_pass({"ui-segment-pass", target.get(), LoadOp::Load, {}});
      pass->set_pipeline(*s.solid);
      pass->set_bind_group(0, *s.uniform_group);
      pass->set_vertex_buffer(0, *s.instances);
      // No end() call this time: the pass goes out of scope at the closing brace, before the
      // encoder is submitted.
      pass->draw(6, 1, 0, 2);
    }
    device.queue().submit(std::move(encoder));

    auto image = device.read_texture(*target);
    ASSERT_TRUE(image) << image.error().message;
    ASSERT_EQ(image->size(), std::size_t{kWidth} * kHeight * 4);
    using P = std::array<std::uint8_t, 4>;
    const P blue{0, 0, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    struct Probe {
      std::uint32_t x, y;
      P expected;
    };
    // Most probes come in pairs on both sides of an edge, such as green at 47 and blue at 48, or
    // white at x = 3 and blue at x = 9 for the quad that is 8 wide. Colour channels are all 0 or
    // 1, so they map to exactly 0 or 255 and can be compared without a tolerance.
    for (const Probe& p : {Probe{2, 2, blue}, Probe{16, 8, red}, Probe{31, 23, red}, Probe{15, 12, blue},
                           Probe{32, 12, blue}, Probe{20, 24, blue}, Probe{42, 30, green}, Probe{47, 39, green},
                           Probe{48, 30, blue}, Probe{55, 30, blue}, Probe{3, 44, white}, Probe{9, 44, blue}}) {
      EXPECT_EQ(pixel(*image, p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
    }
  }
  // The scope above has already released the target and the scene. The device is let go before the
  // count is read, so validation errors raised by the teardown are counted as well.
  context.device.reset();
  EXPECT_EQ(context.instance->validation_error_count(), 0u);
}

TEST_F(VulkanOffscreen, TexturesShareMemoryBlocksAndReplacedBuffersOutliveTheirFrames) {
  ::testing::internal::CaptureStderr();
  GpuContext context = warm_up();
  ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(context.device);
  Device& device = *context.device->device;
  // The cast holds because warm_up() creates its instance through the Vulkan backend. It gives
  // access to the memory block count, which the Device interface is not asked for here.
  auto& core = *static_cast<vk::VulkanDevice&>(device).core();
  {
    const std::size_t blocks_before = core.memory().block_count();
    std::vector<std::shared_ptr<Texture>> thumbnails;
    for (int i = 0; i < 200; ++i) {
      thumbnails.push_back(ok(device.create_texture(
          {"preview-tex", 64, 64, TextureFormat::Rgba8Unorm, TextureUsage::Sampled | TextureUsage::CopyDst})));
    }
    // Each texture holds 64 * 64 * 4 = 16384 bytes, about 3.1 MiB for all 200, and may add two
    // blocks at most. The vector keeps them alive, so memory freed by one cannot serve the next
    // and hide the real need.
    EXPECT_LE(core.memory().block_count() - blocks_before, 2u) << "200 textures, not 200 allocations";

    auto target = ok(device.create_texture({"test-target", kWidth, kHeight, TextureFormat::Rgba8Unorm,
                                            TextureUsage::RenderAttachment | TextureUsage::CopySrc}));
    Scene s = make_scene(device, TextureFormat::Rgba8Unorm);
    const float screen[4] = {kWidth, kHeight, 0, 0};
    device.queue().write_buffer(*s.uniforms, 0, std::as_bytes(std::span(screen)));
    // Each frame grows the instance buffer and drops the old one while the
    // previous frame may still read it.
    for (std::uint32_t frame = 0; frame < 6; ++frame) {
      // Grows from 4 quads in the first frame to 128 in the sixth, so no frame can reuse a buffer
      // of the previous size.
      const std::uint32_t count = 4u << frame;
      std::vector<Quad> quads(count, Quad{{0, 0, 1, 1}, {0, 0, 0, 1}});
      // The last instance covers the whole target and is drawn over the tiny black ones. The final
      // colour therefore depends on the very end of the new buffer, and red changes with the frame
      // number.
      quads.back() = Quad{{0, 0, kWidth, kHeight}, {frame / 8.0f, 0.5f, 0, 1}};
      // The assignment gives up the test's reference to the previous buffer. Nothing between the
      // last submit and this line waits for the GPU, so the device itself must keep that buffer
      // alive until its frame is done.
      s.instances = ok(device.create_buffer(
          {"rect-instances", count * sizeof(Quad), BufferUsage::Vertex | BufferUsage::CopyDst}));
      device.queue().write_buffer(*s.instances, 0, std::as_bytes(std::span(quads)));
      // 256 is the bytes per row, 64 pixels of 4 bytes. Each frame uploads to a different
      // thumbnail.
      device.queue().write_texture(*thumbnails[frame], {0, 0, 64, 64}, std::vector<std::byte>(64 * 64 * 4), 256);
      auto encoder = device.create_command_encoder("ui-encoder");
      auto pass = encoder->begin_render_pass({"ui-segment-pass", target.get(), LoadOp::Clear, {0, 0, 0, 1}});
      pass->set_pipeline(*s.solid);
      pass->set_bind_group(0, *s.uniform_group);
      pass->set_vertex_buffer(0, *s.instances);
      pass->draw(6, count, 0, 0);
      pass->end();
      device.queue().submit(std::move(encoder));
      device.poll();
    }
    auto image = device.read_texture(*target);
    ASSERT_TRUE(image);
    // Only the last frame gives this colour: red is 5 / 8 * 255 = 159.4, stored as 159, and green
    // is 0.5 * 255 = 127.5, stored as 128.
    EXPECT_EQ(pixel(*image, 30, 30), (std::array<std::uint8_t, 4>{159, 128, 0, 255}));
  }
  context.device.reset();
  EXPECT_EQ(context.instance->validation_error_count(), 0u);
}

}  // namespace
}  // namespace quorin::gpu
