#pragma once

// Graphics pipelines from SPIR-V for dynamic rendering.

#include <expected>
#include <memory>

#include "gpu/resources.h"
#include "gpu/vulkan/vk_device_core.h"

namespace quorin::gpu::vk {

std::expected<std::shared_ptr<Pipeline>, Error> build_pipeline(const std::shared_ptr<DeviceCore>& core,
                                                               const PipelineDesc& desc);

}  // namespace quorin::gpu::vk
