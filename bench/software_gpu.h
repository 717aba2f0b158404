#pragma once

// The GPU device the offscreen benchmarks draw with: the software Vulkan
// driver, made the way the program's warm-up makes it.

#include <chrono>
#include <cstdlib>
#include <optional>

#include "gpu/gpu_warmup.h"
#include "gpu/vulkan/vk_instance.h"

namespace quorin::bench {

inline std::optional<gpu::GpuContext> software_gpu_context() {
  setenv("VK_DRIVER_FILES", "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json", 0);
  auto handover = gpu::make_gpu_handover();
  gpu::WarmupConfig config;
  config.create_instance = [] { return gpu::vk::create_vulkan_instance({}); };
  config.read_gpu_adapter = [] { return std::nullopt; };
  config.alert = [](std::string_view) {};
  gpu::start_gpu_warmup(handover, config);
  return handover->recv_for(std::chrono::seconds(60));
}

}  // namespace quorin::bench
