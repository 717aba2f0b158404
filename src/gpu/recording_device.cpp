/*
 * Stands in for a GPU device by logging labels, sizes and ranges instead of doing the work.
 * Buffers, textures, bind groups, pipelines and queue writes are logged in the shared Recording at
 * once. Passes and copies gather in the encoder's own EncoderState and reach the Recording only at
 * submit, so an encoder that is dropped unsubmitted leaves none behind. An encoder has one open
 * pass at a time, and copies belong between passes; breaking either rule calls base::fatal.
 */
#include "gpu/recording_device.h"

#include <deque>

#include "base/fatal.h"

namespace quorin::gpu::fake {

namespace {

class FakeBuffer final : public Buffer {
 public:
  explicit FakeBuffer(BufferDesc desc) : desc_(std::move(desc)) {}
  const std::string& label() const override { return desc_.label; }
  std::uint64_t size() const override { return desc_.size; }

 private:
  BufferDesc desc_;
};

class FakeTexture final : public Texture {
 public:
  explicit FakeTexture(TextureDesc desc) : desc_(std::move(desc)) {}
  const std::string& label() const override { return desc_.label; }
  std::uint32_t width() const override { return desc_.width; }
  std::uint32_t height() const override { return desc_.height; }
  TextureFormat format() const override { return desc_.format; }

 private:
  TextureDesc desc_;
};

class FakeSampler final : public Sampler {};
class FakeLayout final : public BindGroupLayout {};

class FakeBindGroup final : public BindGroup {
 public:
  explicit FakeBindGroup(std::string label) : label_(std::move(label)) {}
  const std::string& label() const override { return label_; }

 private:
  std::string label_;
};

class FakePipeline final : public Pipeline {
 public:
  explicit FakePipeline(std::string label) : label_(std::move(label)) {}
  const std::string& label() const override { return label_; }

 private:
  std::string label_;
};

// Shared by an encoder and its passes, so either may be dropped first.
struct EncoderState {
  // FakePass holds a reference to its element while later passes are appended; a vector would
  // invalidate it on growth.
  std::deque<RecordedPass> passes;  // elements never move
  std::vector<RecordedCopy> copies;
  // Set by begin_render_pass and cleared when that pass ends; while it is set, neither another
  // pass nor a copy may start.
  bool open = false;
};

// Writes straight into its RecordedPass. Pipeline, groups, vertex buffer and scissor persist from
// draw to draw, and each draw copies them, so later changes don't alter draws already recorded.
class FakePass final : public RenderPass {
 public:
  // The encoder must push the RecordedPass first, as passes.back() is bound here. state_ has to
  // stay declared before pass_, which is initialised through it. The starting scissor covers the
  // whole target but isn't listed in scissors, which holds explicit calls only.
  FakePass(std::shared_ptr<EncoderState> state, const Texture& target)
      : state_(std::move(state)), pass_(state_->passes.back()), scissor_{0, 0, target.width(), target.height()} {}
  ~FakePass() override { end(); }

  void set_pipeline(const Pipeline& p) override { pipeline_ = p.label(); }
  void set_bind_group(std::uint32_t index, const BindGroup& g) override {
    // Groups may be set in any order: setting index 2 first makes three entries, with 0 and 1 left
    // empty.
    if (groups_.size() <= index) groups_.resize(index + 1);
    groups_[index] = g.label();
  }
  void set_vertex_buffer(std::uint32_t, const Buffer& b) override { vertex_buffer_ = b.label(); }
  void set_scissor(const PixelRect& r) override {
    scissor_ = r;
    pass_.scissors.push_back(r);
  }
  void draw(std::uint32_t vertex_count, std::uint32_t instance_count, std::uint32_t first_vertex,
            std::uint32_t first_instance) override {
    if (ended_) base::fatal("draw after the pass ended");
    pass_.draws.push_back(
        {pipeline_, groups_, vertex_buffer_, scissor_, vertex_count, instance_count, first_vertex, first_instance});
  }
  void end() override {
    // Only the first call clears the flag. The destructor calls end() again, and by then the
    // encoder may have another pass open that must stay marked.
    if (!ended_) state_->open = false;
    ended_ = true;
  }

 private:
  std::shared_ptr<EncoderState> state_;
  RecordedPass& pass_;
  PixelRect scissor_;
  std::string pipeline_;
  std::vector<std::string> groups_;
  std::string vertex_buffer_;
  bool ended_ = false;
};

class FakeEncoder final : public CommandEncoder {
 public:
  std::unique_ptr<RenderPass> begin_render_pass(const RenderPassDesc& desc) override {
    if (state_->open) base::fatal("render pass begun while another is open");
    if (!desc.target) base::fatal("render pass without a target");
    state_->open = true;
    state_->passes.push_back({desc.label, desc.target->label(), desc.load, desc.clear, {}, {}});
    return std::make_unique<FakePass>(state_, *desc.target);
  }
  void copy_texture(Texture& from, Texture& to) override {
    // Going through copy_area gives whole copies the same open-pass check and record format.
    copy_area(from, {0, 0, from.width(), from.height()}, to, 0, 0);
  }
  void copy_area(Texture& from, const PixelRect& area, Texture& to, std::uint32_t x, std::uint32_t y) override {
    if (state_->open) base::fatal("texture copied while a pass is open");
    // The pass count here is relative to this encoder; submit turns it into a position in the
    // whole Recording.
    state_->copies.push_back({from.label(), to.label(), state_->passes.size(), area, x, y});
  }
  // Returns copies and leaves the encoder's own passes in place.
  std::vector<RecordedPass> take() const { return {state_->passes.begin(), state_->passes.end()}; }
  const std::vector<RecordedCopy>& copies() const { return state_->copies; }

 private:
  std::shared_ptr<EncoderState> state_ = std::make_shared<EncoderState>();
};

}  // namespace

RecordingDevice::RecordingDevice(Features features, Limits limits) : features_(features), limits_(limits) {}

std::expected<std::shared_ptr<Buffer>, Error> RecordingDevice::create_buffer(const BufferDesc& desc) {
  recording_->buffers.push_back({desc.label, desc.size, desc.usage});
  return std::make_shared<FakeBuffer>(desc);
}

std::expected<std::shared_ptr<Texture>, Error> RecordingDevice::create_texture(const TextureDesc& desc) {
  recording_->textures.push_back(desc.label);
  return std::make_shared<FakeTexture>(desc);
}

// Samplers and bind group layouts leave no entry in the Recording, and their descriptions are
// ignored.
std::expected<std::shared_ptr<Sampler>, Error> RecordingDevice::create_sampler(const SamplerDesc&) {
  return std::make_shared<FakeSampler>();
}

std::expected<std::shared_ptr<BindGroupLayout>, Error> RecordingDevice::create_bind_group_layout(
    const BindGroupLayoutDesc&) {
  return std::make_shared<FakeLayout>();
}

std::expected<std::shared_ptr<BindGroup>, Error> RecordingDevice::create_bind_group(const BindGroupDesc& desc) {
  recording_->bind_groups.push_back(desc.label);
  return std::make_shared<FakeBindGroup>(desc.label);
}

std::expected<std::shared_ptr<Pipeline>, Error> RecordingDevice::create_pipeline(const PipelineDesc& desc) {
  recording_->pipelines.push_back(desc.label);
  return std::make_shared<FakePipeline>(desc.label);
}

std::unique_ptr<CommandEncoder> RecordingDevice::create_command_encoder(const std::string&) {
  return std::make_unique<FakeEncoder>();
}

std::expected<std::vector<std::uint8_t>, Error> RecordingDevice::read_texture(Texture& texture) {
  // Sized from the texture alone; write_texture keeps only byte counts and regions, so written
  // texels never show up here.
  return std::vector<std::uint8_t>(std::size_t{texture.width()} * texture.height() * bytes_per_texel(texture.format()));
}

void RecordingDevice::write_buffer(Buffer& buffer, std::uint64_t offset, std::span<const std::byte> bytes) {
  // A write may end exactly at the end: offset 48 plus 16 bytes fits a 64-byte buffer.
  if (offset + bytes.size() > buffer.size()) base::fatal("buffer write past the end");
  recording_->writes.push_back({buffer.label(), offset, bytes.size(), {}});
}

void RecordingDevice::write_texture(Texture& texture, const PixelRect& region, std::span<const std::byte> bytes,
                                    std::uint32_t) {
  recording_->writes.push_back({texture.label(), 0, bytes.size(), region});
}

void RecordingDevice::submit(std::unique_ptr<CommandEncoder> encoder) {
  // A null encoder or one of another type is ignored and doesn't count as a submit.
  auto* e = dynamic_cast<FakeEncoder*>(encoder.get());
  if (!e) return;
  // Copies go before the passes are appended, while passes.size() still counts only earlier
  // submissions. With 3 passes already recorded, a copy made after this encoder's first pass moves
  // from 1 to 4.
  for (RecordedCopy copy : e->copies()) {
    copy.after_passes += recording_->passes.size();
    recording_->copies.push_back(std::move(copy));
  }
  for (auto& pass : e->take()) recording_->passes.push_back(std::move(pass));
  ++recording_->submits;
}

// Made without a device, so no Recording lists it.
std::unique_ptr<Texture> make_recording_texture(const TextureDesc& desc) { return std::make_unique<FakeTexture>(desc); }

}  // namespace quorin::gpu::fake
