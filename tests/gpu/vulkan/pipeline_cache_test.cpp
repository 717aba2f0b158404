// The pipeline cache kept between runs: only a header naming this driver and
// device is handed back to it, and a real device writes and re-reads it.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gpu/adapter_order.h"
#include "gpu/device_request.h"
#include "gpu/vulkan/vk_instance.h"
#include "gpu/vulkan/vk_pipeline_cache.h"
#include "shaders/quad_vert.h"
#include "shaders/solid_frag.h"
#include "support/env_guard.h"
#include "support/software_vulkan.h"
#include "support/temp_dir.h"

namespace quorin::gpu::vk {
namespace {

// These tests check when saved pipeline cache data may be handed to a driver, first on hand-built
// headers, then on files, then with a real software device. The header builder writes the identity
// fields so that each case can spoil one of them, and this identity is the one they are compared
// with. The device test places a damaged file, runs a device's whole life twice, and looks at what
// is on disk after each run.
constexpr PipelineCacheIdentity kIdentity{.vendor_id = 0x10005, .device_id = 7, .uuid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};

// Lays out the header as four 32-bit words in bytes 0 to 15 and the UUID in bytes 16 to 31, with
// filler after it. The claimed size and the real length are separate arguments, so they can
// disagree.
std::vector<std::uint8_t> header(std::uint32_t size, std::uint32_t version, const PipelineCacheIdentity& id,
                                 std::size_t total) {
  std::vector<std::uint8_t> data(total, 0xAB);
  const std::uint32_t words[4] = {size, version, id.vendor_id, id.device_id};
  // Clamped so that a total under 16 bytes does not write past the vector; the UUID is left out
  // unless all 32 bytes are there.
  std::memcpy(data.data(), words, std::min<std::size_t>(total, sizeof words));
  if (total >= 32) std::memcpy(data.data() + 16, id.uuid.data(), id.uuid.size());
  return data;
}

TEST(PipelineCacheHeader, OnlyThisDriversAndDevicesDataIsHandedBack) {
  PipelineCacheIdentity other_uuid = kIdentity;
  // Changing just the last byte, 16 to 0, catches a comparison that stops short of the full UUID.
  other_uuid.uuid[15] = 0;
  PipelineCacheIdentity other_device = kIdentity;
  other_device.device_id = 8;
  PipelineCacheIdentity other_vendor = kIdentity;
  other_vendor.vendor_id = 0x1002;
  // The limits for the claimed size are 32 bytes, where the fields end, and the data's real
  // length: 16 is too small and 300 exceeds 200, while 32 of 32 still fits.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> data;
    bool fits;
  } cases[] = {
      {"its own header and data", header(32, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, kIdentity, 200), true},
      {"a header alone", header(32, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, kIdentity, 32), true},
      {"shorter than a header", header(32, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, kIdentity, 31), false},
      {"empty", {}, false},
      {"a header size below the fields", header(16, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, kIdentity, 200), false},
      {"a header size beyond the file", header(300, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, kIdentity, 200), false},
      {"another header version", header(32, 2, kIdentity, 200), false},
      {"another driver build", header(32, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, other_uuid, 200), false},
      {"another device", header(32, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, other_device, 200), false},
      {"another vendor", header(32, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, other_vendor, 200), false},
  };
  for (const Case& c : cases) EXPECT_EQ(pipeline_cache_data_fits(c.data, kIdentity), c.fits) << c.what;
}

TEST(PipelineCacheHeader, AFileThatDoesNotFitReadsAsNothing) {
  quorin::testing::TempDir dir;
  const auto good = header(32, VK_PIPELINE_CACHE_HEADER_VERSION_ONE, kIdentity, 64);
  const auto file = dir.path() / "vulkan-pipelines.bin";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read back.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(good.data()), 64);
  EXPECT_EQ(read_pipeline_cache(file, kIdentity), good);
  PipelineCacheIdentity other = kIdentity;
  other.device_id = 9;
  // The bytes on disk are unchanged; asking with another device id is enough to get nothing. A
  // missing file gives the same empty result, so callers need not tell the two apart.
  EXPECT_TRUE(read_pipeline_cache(file, other).empty());
  EXPECT_TRUE(read_pipeline_cache(dir.path() / "missing.bin", kIdentity).empty());
}

// A device made with a cache file writes the pipelines it compiled there when
// it goes; a damaged file in its place is not trusted but replaced.
TEST(PipelineCacheDevice, ADeviceKeepsItsPipelinesInTheFileAndReplacesADamagedOne) {
  quorin::testing::keep_vulkan_libraries_loaded();
  quorin::testing::EnvGuard env;
  // Chosen before the first instance is created, so both runs use the software driver.
  quorin::testing::use_software_vulkan(env);
  quorin::testing::TempDir dir;
  const auto file = dir.path() / "cache" / "quorin" / "vulkan-pipelines.bin";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "not a pipeline cache";

  // The device and instance are locals, so returning destroys them, and that is when the cache
  // file is written; the file may be inspected only after the call. A failed ASSERT leaves just
  // this lambda, not the test.
  const auto run = [&] {
    auto instance = create_vulkan_instance({.validation = true, .presentation = false, .pipeline_cache_file = file});
    ASSERT_TRUE(instance) << instance.error().message;
    auto set = request_gpu_device(order_adapters((*instance)->enumerate_adapters(), nullptr), {});
    ASSERT_TRUE(set);
    auto layout = (*set).device->create_bind_group_layout(
        {"cache-uniform-bgl", {{0, BindingKind::UniformBuffer, ShaderStages::Vertex}}});
    ASSERT_TRUE(layout);
    PipelineDesc desc;
    desc.vertex_spirv = shaders::kQuadVert;
    desc.fragment_spirv = shaders::kSolidFrag;
    desc.bind_group_layouts = {*layout};
    // Two attributes of four floats, 16 bytes each at offsets 0 and 16, fill the 32-byte stride.
    desc.instance_stride = 32;
    desc.attributes = {{0, 0, VertexFormat::Float32x4}, {1, 16, VertexFormat::Float32x4}};
    desc.color_format = TextureFormat::Rgba8Unorm;
    desc.label = "cached";
    ASSERT_TRUE((*set).device->create_pipeline(desc));
  };
  run();
  const auto first = std::filesystem::file_size(file);
  // The software driver keeps no pipelines of its own in the data (its
  // shaders live in its disk cache), so it may be the header alone.
  ASSERT_GE(first, 32U) << "the damaged file was replaced by the driver's data";
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> data(first);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(first));
  std::uint32_t version = 0;
  // The version is the header's second word, hence offset 4, after the header size.
  std::memcpy(&version, data.data() + 4, 4);
  EXPECT_EQ(version, static_cast<std::uint32_t>(VK_PIPELINE_CACHE_HEADER_VERSION_ONE));

  const auto written = std::filesystem::last_write_time(file);
  // The same pipeline is built again, this time starting from the file the first run left, so an
  // equal write time shows that the device went without writing.
  run();
  EXPECT_EQ(std::filesystem::last_write_time(file), written) << "nothing new compiled, nothing rewritten";
}

}  // namespace
}  // namespace quorin::gpu::vk
