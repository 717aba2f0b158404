/*
 * Feeds hand-built probes to software_only_driver_files and compares the path it returns, or the
 * lack of one, with the expected answer. The manifests are in-memory constants, so the result does
 * not depend on the drivers of the machine.
 */
#include "gpu/vulkan/vk_driver_files.h"

#include <gtest/gtest.h>

namespace quorin::gpu::vk {
namespace {

const DriverManifest kRadeon{"/usr/share/vulkan/icd.d/radeon_icd.x86_64.json",
                             R"({"ICD": {"library_path": "/usr/lib/x86_64-linux-gnu/libvulkan_radeon.so"}})"};
const DriverManifest kSoftware{"/usr/share/vulkan/icd.d/lvp_icd.x86_64.json",
                               R"({"ICD": {"library_path": "/usr/lib/x86_64-linux-gnu/libvulkan_lvp.so"}})"};
// Same file name as kSoftware in another directory, so the returned path tells which of the two
// was picked.
const DriverManifest kSoftwareLocal{"/usr/local/share/vulkan/icd.d/lvp_icd.x86_64.json",
                                    R"({"ICD": {"library_path": "/usr/local/lib/libvulkan_lvp.so"}})"};

TEST(SoftwareOnlyDriverFiles, NarrowsOnlyWithoutGpuNodeAndUserChoice) {
  struct Case {
    const char* name;
    DriverProbe probe;
    std::optional<std::string> expected;
  };
  // In each probe the first flag stands for the user's own list and the second for a GPU node.
  // Either one set gives nullopt, even with kSoftware in the list.
  const Case cases[] = {
      {"no GPU node: the software manifest alone", {false, false, {kRadeon, kSoftware}}, kSoftware.path.string()},
      {"first software manifest in search order wins",
       {false, false, {kSoftwareLocal, kRadeon, kSoftware}},
       kSoftwareLocal.path.string()},
      {"a GPU node keeps every driver", {false, true, {kRadeon, kSoftware}}, std::nullopt},
      {"the user's driver list stands", {true, false, {kRadeon, kSoftware}}, std::nullopt},
      {"no software driver installed: left alone", {false, false, {kRadeon}}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(software_only_driver_files(c.probe), c.expected) << c.name;
}

}  // namespace
}  // namespace quorin::gpu::vk
