#pragma once

// Recording a frame: an encoder opens render passes into a texture and
// copies textures; a pass binds pipelines, bind groups and instance buffers
// and draws under a scissor.

#include <cstdint>
#include <memory>
#include <string>

#include "gpu/resources.h"
#include "gpu/types.h"

namespace quorin::gpu {

struct RenderPassDesc {
  std::string label;
  Texture* target = nullptr;  // an offscreen texture or a surface texture
  LoadOp load = LoadOp::Clear;
  ClearColor clear;
};

class RenderPass {
 public:
  virtual ~RenderPass() = default;
  virtual void set_pipeline(const Pipeline& pipeline) = 0;
  virtual void set_bind_group(std::uint32_t index, const BindGroup& group) = 0;
  virtual void set_vertex_buffer(std::uint32_t slot, const Buffer& buffer) = 0;
  // Cut to the target; the whole target until set.
  virtual void set_scissor(const PixelRect& rect) = 0;
  virtual void draw(std::uint32_t vertex_count, std::uint32_t instance_count, std::uint32_t first_vertex,
                    std::uint32_t first_instance) = 0;
  // Ends the pass; the pass accepts nothing afterwards. Dropping it ends it too.
  virtual void end() = 0;
};

class CommandEncoder {
 public:
  virtual ~CommandEncoder() = default;
  // One pass at a time: the previous pass must have ended.
  virtual std::unique_ptr<RenderPass> begin_render_pass(const RenderPassDesc& desc) = 0;
  // Copies all of `from` (CopySrc usage) into `to` (a texture of the same
  // size and format that takes copies); no pass may be open.
  virtual void copy_texture(Texture& from, Texture& to) = 0;
  // Copies the pixels of `area` of `from` (CopySrc) to the same-sized area
  // at (x, y) of `to` (CopyDst), which keeps its other pixels; the two are
  // different textures of one format, and no pass may be open.
  virtual void copy_area(Texture& from, const PixelRect& area, Texture& to, std::uint32_t x, std::uint32_t y) = 0;
};

}  // namespace quorin::gpu
