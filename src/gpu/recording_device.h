#pragma once

// A device that draws nothing and records what it was asked to do: buffers
// made (so growth shows), writes, passes with their scissors and draw
// ranges, submits. For tests of code above the device layer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gpu/device.h"

namespace quorin::gpu::fake {

struct RecordedDraw {
  std::string pipeline;
  std::vector<std::string> bind_groups;  // by group index; "" where none is set
  std::string vertex_buffer;
  PixelRect scissor;  // the scissor in force
  std::uint32_t vertex_count = 0;
  std::uint32_t instance_count = 0;
  std::uint32_t first_vertex = 0;
  std::uint32_t first_instance = 0;
};

struct RecordedPass {
  std::string label;
  std::string target;
  LoadOp load = LoadOp::Clear;
  ClearColor clear;
  std::vector<PixelRect> scissors;  // every scissor set, in order
  std::vector<RecordedDraw> draws;
};

struct RecordedCopy {
  std::string from, to;
  std::size_t after_passes = 0;  // how many passes were recorded before it
  // The pixels copied and where they went; a whole copy names all of
  // `from` at (0, 0).
  PixelRect area;
  std::uint32_t x = 0, y = 0;
};

struct RecordedBuffer {
  std::string label;
  std::uint64_t size = 0;
  BufferUsage usage = BufferUsage::Vertex;
};

struct RecordedWrite {
  std::string target;  // buffer or texture label
  std::uint64_t offset = 0;
  std::uint64_t bytes = 0;
  PixelRect region;  // texture writes
};

struct Recording {
  std::vector<RecordedBuffer> buffers;  // every buffer created, in order
  std::vector<std::string> textures;
  std::vector<std::string> pipelines;
  std::vector<std::string> bind_groups;
  std::vector<RecordedWrite> writes;
  std::vector<RecordedPass> passes;  // in submission order
  std::vector<RecordedCopy> copies;  // in submission order
  std::size_t submits = 0;
};

class RecordingDevice final : public Device, public Queue {
 public:
  RecordingDevice(Features features = {}, Limits limits = default_limits());

  // Shared, so a test can keep it after the device is gone.
  const std::shared_ptr<Recording>& recording() const { return recording_; }
  const UncapturedErrorHandler& error_handler() const { return on_error_; }

  const Features& features() const override { return features_; }
  const Limits& limits() const override { return limits_; }
  Queue& queue() override { return *this; }

  std::expected<std::shared_ptr<Buffer>, Error> create_buffer(const BufferDesc& desc) override;
  std::expected<std::shared_ptr<Texture>, Error> create_texture(const TextureDesc& desc) override;
  std::expected<std::shared_ptr<Sampler>, Error> create_sampler(const SamplerDesc& desc) override;
  std::expected<std::shared_ptr<BindGroupLayout>, Error> create_bind_group_layout(
      const BindGroupLayoutDesc& desc) override;
  std::expected<std::shared_ptr<BindGroup>, Error> create_bind_group(const BindGroupDesc& desc) override;
  std::expected<std::shared_ptr<Pipeline>, Error> create_pipeline(const PipelineDesc& desc) override;
  std::unique_ptr<CommandEncoder> create_command_encoder(const std::string& label) override;
  // Texels of the size the texture has, all zero.
  std::expected<std::vector<std::uint8_t>, Error> read_texture(Texture& texture) override;
  void poll() override {}
  void wait_idle() override {}
  void set_uncaptured_error_handler(UncapturedErrorHandler handler) override { on_error_ = std::move(handler); }

  void write_buffer(Buffer& buffer, std::uint64_t offset, std::span<const std::byte> bytes) override;
  void write_texture(Texture& texture, const PixelRect& region, std::span<const std::byte> bytes,
                     std::uint32_t bytes_per_row) override;
  void submit(std::unique_ptr<CommandEncoder> encoder) override;

 private:
  std::shared_ptr<Recording> recording_ = std::make_shared<Recording>();
  Features features_;
  Limits limits_;
  UncapturedErrorHandler on_error_;
};

// A texture standing for a surface's, for code that draws into one.
std::unique_ptr<Texture> make_recording_texture(const TextureDesc& desc);

}  // namespace quorin::gpu::fake
