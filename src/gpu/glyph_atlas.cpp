/*
 * Creates a square atlas texture with the sampler, layout and bind group to draw from it, pairs it
 * with the glyph cache and shelf allocator, and handles uploads and resets. Creation stops at the
 * first step that fails and returns its error.
 */
#include "gpu/glyph_atlas.h"

#include "gpu/ui_pipeline.h"

namespace quorin::gpu {

std::size_t GlyphKeyHash::operator()(const GlyphKey& key) const noexcept {
  std::uint64_t h = key.face;
  h = h * 0x9E3779B97F4A7C15ull ^ key.glyph_id;
  // The shift keeps size and bin in separate bits while the bin is below 256: size 16 with bin 3
  // gives 4099.
  h = h * 0x9E3779B97F4A7C15ull ^ (std::uint64_t{key.pixel_size} << 8 | key.subpixel_bin);
  // Multiplying carries bits only upwards, so the high half is folded into the low bits.
  return static_cast<std::size_t>(h ^ (h >> 29));
}

std::expected<AtlasTexture, Error> create_atlas_texture(Device& device, const std::string& label, std::uint32_t side,
                                                        TextureFormat format, bool linear) {
  AtlasTexture out;
  out.bytes_per_texel = bytes_per_texel(format);
  auto texture = device.create_texture(
      {label + "-atlas", side, side, format, TextureUsage::Sampled | TextureUsage::CopyDst});
  if (!texture) return std::unexpected(texture.error());
  out.texture = *texture;
  auto sampler = device.create_sampler({label + "-sampler", linear ? FilterMode::Linear : FilterMode::Nearest});
  if (!sampler) return std::unexpected(sampler.error());
  out.sampler = *sampler;
  auto layout = create_texture_layout(device, label + "-tex-bgl");
  if (!layout) return std::unexpected(layout.error());
  out.layout = *layout;
  auto group = device.create_bind_group({label + "-tex-bg", out.layout, {{0, {}, out.texture, {}}, {1, {}, {}, out.sampler}}});
  if (!group) return std::unexpected(group.error());
  out.group = *group;
  return out;
}

std::expected<GlyphAtlas, Error> create_glyph_atlas(Device& device, const std::string& label, std::uint32_t side,
                                                    TextureFormat format, bool linear) {
  auto gpu = create_atlas_texture(device, label, side, format, linear);
  if (!gpu) return std::unexpected(gpu.error());
  return GlyphAtlas(std::move(*gpu), side);
}

void write_atlas_region(GlyphAtlas& atlas, Queue& queue, std::uint32_t x, std::uint32_t y, std::uint32_t width,
                        std::uint32_t height, std::span<const std::byte> bytes) {
  // The last argument is the row pitch, so rows must be packed without padding: 10 texels of 4
  // bytes make 40 bytes.
  queue.write_texture(*atlas.gpu.texture, {x, y, width, height}, bytes, width * atlas.gpu.bytes_per_texel);
}

// Cache and shelves are cleared together, as a surviving entry could point at space since given to
// another glyph. The texture object stays, so the bind group still refers to it.
void reset_glyph_atlas(GlyphAtlas& atlas) {
  atlas.cache.clear();
  atlas.shelves = ShelfAllocator(atlas.side);
  atlas.reset = true;
  ++atlas.resets;
}

}  // namespace quorin::gpu
