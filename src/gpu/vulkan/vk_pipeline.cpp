/*
 * Builds a graphics pipeline for dynamic rendering from a PipelineDesc. The steps run from shader
 * modules through the pipeline layout and fixed state to the pipeline itself, and each failure
 * returns an error carrying the description's label. The create-info structs point at locals and
 * at the description's strings, so all of these must stay alive until vkCreateGraphicsPipelines
 * returns. Viewport and scissor are left to the render pass, which sets them when it begins.
 */
#include "gpu/vulkan/vk_pipeline.h"

#include <array>
#include <vector>

#include "gpu/vulkan/vk_resources.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

namespace {

// Owns a shader module for the length of pipeline creation.
struct ShaderModule {
  VkDevice device;
  VkShaderModule module = VK_NULL_HANDLE;
  // Vulkan lets a module go once the pipeline is created, so leaving the scope is the right moment
  // on success and on every early return alike.
  ~ShaderModule() {
    if (module) vkDestroyShaderModule(device, module, nullptr);
  }
};

VkResult make_module(VkDevice device, std::span<const std::uint32_t> words, ShaderModule& out) {
  auto info = vk_struct<VkShaderModuleCreateInfo>(VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO);
  // The size is in bytes, not words: 100 words give 400.
  info.codeSize = words.size_bytes();
  info.pCode = words.data();
  return vkCreateShaderModule(device, &info, nullptr, &out.module);
}

// Every format other than Float32x2 is treated as four floats.
VkFormat vertex_format(VertexFormat f) {
  return f == VertexFormat::Float32x2 ? VK_FORMAT_R32G32_SFLOAT : VK_FORMAT_R32G32B32A32_SFLOAT;
}

}  // namespace

std::expected<std::shared_ptr<Pipeline>, Error> build_pipeline(const std::shared_ptr<DeviceCore>& core,
                                                               const PipelineDesc& desc) {
  const VkDevice device = core->device();
  // Checked before any Vulkan object exists, so there is nothing to undo.
  if (desc.vertex_spirv.empty() || desc.fragment_spirv.empty()) {
    return std::unexpected(Error{desc.label + ": a pipeline needs vertex and fragment code"});
  }
  // Both owners are declared before the first module is made; if the second fails, the first is
  // still destroyed.
  ShaderModule vs{device}, fs{device};
  if (VkResult r = make_module(device, desc.vertex_spirv, vs); r != VK_SUCCESS) {
    return std::unexpected(error(desc.label + "-shader", r));
  }
  if (VkResult r = make_module(device, desc.fragment_spirv, fs); r != VK_SUCCESS) {
    return std::unexpected(error(desc.label + "-shader", r));
  }

  std::vector<VkDescriptorSetLayout> set_layouts;
  // The position in this list is the set number in the shader, and the index that set_bind_group()
  // takes. A null layout fails the cast too and ends in the same error.
  for (const auto& l : desc.bind_group_layouts) {
    auto* vl = dynamic_cast<VulkanBindGroupLayout*>(l.get());
    if (!vl) return std::unexpected(Error{desc.label + ": bind group layout of another device"});
    set_layouts.push_back(vl->handle());
  }
  auto layout_info = vk_struct<VkPipelineLayoutCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO);
  layout_info.setLayoutCount = static_cast<std::uint32_t>(set_layouts.size());
  layout_info.pSetLayouts = set_layouts.data();
  VkPipelineLayout layout = VK_NULL_HANDLE;
  if (VkResult r = vkCreatePipelineLayout(device, &layout_info, nullptr, &layout); r != VK_SUCCESS) {
    return std::unexpected(error(desc.label + "-pl", r));
  }

  // Filled by position, so the values must follow the struct's field order.
  const std::array<VkPipelineShaderStageCreateInfo, 2> stages{{
      {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO, nullptr, 0, VK_SHADER_STAGE_VERTEX_BIT, vs.module,
       desc.vertex_entry.c_str(), nullptr},
      {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO, nullptr, 0, VK_SHADER_STAGE_FRAGMENT_BIT, fs.module,
       desc.fragment_entry.c_str(), nullptr},
  }};

  // Vertex data advances once per instance, not per vertex. With a stride of 32, instance 3 reads
  // an attribute at offset 8 from byte 3 × 32 + 8 = 104. The buffer has to be bound to slot 0.
  const VkVertexInputBindingDescription binding{0, desc.instance_stride, VK_VERTEX_INPUT_RATE_INSTANCE};
  std::vector<VkVertexInputAttributeDescription> attributes;
  for (const auto& a : desc.attributes) attributes.push_back({a.location, 0, vertex_format(a.format), a.offset});
  auto vertex_input = vk_struct<VkPipelineVertexInputStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO);
  // A stride of 0 means no vertex buffer: the attributes are then left out as well, and the shader
  // has to work from its vertex and instance indices.
  if (desc.instance_stride > 0) {
    vertex_input.vertexBindingDescriptionCount = 1;
    vertex_input.pVertexBindingDescriptions = &binding;
    vertex_input.vertexAttributeDescriptionCount = static_cast<std::uint32_t>(attributes.size());
    vertex_input.pVertexAttributeDescriptions = attributes.data();
  }

  auto assembly = vk_struct<VkPipelineInputAssemblyStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO);
  assembly.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
  auto viewport = vk_struct<VkPipelineViewportStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO);
  // Just the counts are given; the values themselves are dynamic state.
  viewport.viewportCount = 1;
  viewport.scissorCount = 1;
  auto raster = vk_struct<VkPipelineRasterizationStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO);
  raster.polygonMode = VK_POLYGON_MODE_FILL;
  // With no culling, triangles of either winding are drawn.
  raster.cullMode = VK_CULL_MODE_NONE;
  raster.frontFace = VK_FRONT_FACE_COUNTER_CLOCKWISE;
  raster.lineWidth = 1.0f;
  auto multisample = vk_struct<VkPipelineMultisampleStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO);
  // One sample per pixel, so render targets must be single-sampled as well.
  multisample.rasterizationSamples = VK_SAMPLE_COUNT_1_BIT;
  VkPipelineColorBlendAttachmentState blend{};
  blend.colorWriteMask =
      VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT | VK_COLOR_COMPONENT_A_BIT;
  // Colour is expected without alpha multiplied in. Red 1.0 at alpha 0.25 over red 0.5 gives 1.0 ×
  // 0.25 + 0.5 × 0.75 = 0.625. Alpha uses factor ONE instead, so over an opaque target it stays
  // 0.25 + 1.0 × 0.75 = 1.0. In other modes blending stays off and the source replaces the target.
  if (desc.blend == BlendMode::Alpha) {
    blend.blendEnable = VK_TRUE;
    blend.srcColorBlendFactor = VK_BLEND_FACTOR_SRC_ALPHA;
    blend.dstColorBlendFactor = VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
    blend.colorBlendOp = VK_BLEND_OP_ADD;
    blend.srcAlphaBlendFactor = VK_BLEND_FACTOR_ONE;
    blend.dstAlphaBlendFactor = VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
    blend.alphaBlendOp = VK_BLEND_OP_ADD;
  }
  auto blend_state = vk_struct<VkPipelineColorBlendStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO);
  blend_state.attachmentCount = 1;
  blend_state.pAttachments = &blend;
  const std::array<VkDynamicState, 2> dynamic{VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR};
  auto dynamic_state = vk_struct<VkPipelineDynamicStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO);
  dynamic_state.dynamicStateCount = static_cast<std::uint32_t>(dynamic.size());
  dynamic_state.pDynamicStates = dynamic.data();

  // Dynamic rendering has no render pass object to take the format from, so it is chained in
  // through pNext. It must match the format of the texture drawn into.
  const VkFormat color_format = to_vk(desc.color_format);
  auto rendering = vk_struct<VkPipelineRenderingCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_RENDERING_CREATE_INFO);
  rendering.colorAttachmentCount = 1;
  rendering.pColorAttachmentFormats = &color_format;

  auto info = vk_struct<VkGraphicsPipelineCreateInfo>(VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO);
  info.pNext = &rendering;
  info.stageCount = static_cast<std::uint32_t>(stages.size());
  info.pStages = stages.data();
  info.pVertexInputState = &vertex_input;
  info.pInputAssemblyState = &assembly;
  info.pViewportState = &viewport;
  info.pRasterizationState = &raster;
  info.pMultisampleState = &multisample;
  info.pColorBlendState = &blend_state;
  info.pDynamicState = &dynamic_state;
  info.layout = layout;
  VkPipeline pipeline = VK_NULL_HANDLE;
  if (VkResult r = vkCreateGraphicsPipelines(device, core->pipeline_cache(), 1, &info, nullptr, &pipeline); r != VK_SUCCESS) {
    // The layout is a bare handle with no owner until the VulkanPipeline is made, so this path has
    // to destroy it by hand.
    vkDestroyPipelineLayout(device, layout, nullptr);
    return std::unexpected(error(desc.label + "-pipeline", r));
  }
  core->name(VK_OBJECT_TYPE_PIPELINE, reinterpret_cast<std::uint64_t>(pipeline), desc.label + "-pipeline");
  return std::make_shared<VulkanPipeline>(core, desc.label, pipeline, layout, desc.bind_group_layouts);
}

}  // namespace quorin::gpu::vk
