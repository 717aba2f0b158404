#pragma once

// A logical GPU device and its queue. Everything here runs on one thread at
// a time (the warm-up thread creates a device, the UI thread uses it).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gpu/command_encoder.h"
#include "gpu/resources.h"
#include "gpu/types.h"

namespace quorin::gpu {

class Queue {
 public:
  virtual ~Queue() = default;
  // The bytes are copied at once; the write lands before any command buffer
  // submitted afterwards runs, and after every one submitted before.
  virtual void write_buffer(Buffer& buffer, std::uint64_t offset, std::span<const std::byte> bytes) = 0;
  // `bytes` holds `region.height` rows of `bytes_per_row` bytes each.
  virtual void write_texture(Texture& texture, const PixelRect& region, std::span<const std::byte> bytes,
                             std::uint32_t bytes_per_row) = 0;
  // Submits what the encoder recorded; ends an open pass first.
  virtual void submit(std::unique_ptr<CommandEncoder> encoder) = 0;
};

// Called for an error no caller can handle (a lost device); the process is
// not expected to go on.
using UncapturedErrorHandler = std::function<void(const Error&)>;

class Device {
 public:
  virtual ~Device() = default;

  virtual const Features& features() const = 0;
  // The limits the device was created with.
  virtual const Limits& limits() const = 0;
  virtual Queue& queue() = 0;

  virtual std::expected<std::shared_ptr<Buffer>, Error> create_buffer(const BufferDesc& desc) = 0;
  virtual std::expected<std::shared_ptr<Texture>, Error> create_texture(const TextureDesc& desc) = 0;
  virtual std::expected<std::shared_ptr<Sampler>, Error> create_sampler(const SamplerDesc& desc) = 0;
  virtual std::expected<std::shared_ptr<BindGroupLayout>, Error> create_bind_group_layout(
      const BindGroupLayoutDesc& desc) = 0;
  virtual std::expected<std::shared_ptr<BindGroup>, Error> create_bind_group(const BindGroupDesc& desc) = 0;
  virtual std::expected<std::shared_ptr<Pipeline>, Error> create_pipeline(const PipelineDesc& desc) = 0;
  virtual std::unique_ptr<CommandEncoder> create_command_encoder(const std::string& label) = 0;

  // Waits for all submitted work, then copies the texture's texels out, rows
  // tightly packed. The texture needs the CopySrc usage.
  virtual std::expected<std::vector<std::uint8_t>, Error> read_texture(Texture& texture) = 0;

  // Releases what finished frames no longer need, without waiting.
  virtual void poll() = 0;
  virtual void wait_idle() = 0;

  virtual void set_uncaptured_error_handler(UncapturedErrorHandler handler) = 0;
};

}  // namespace quorin::gpu
