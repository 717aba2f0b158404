#pragma once

// A square atlas texture with its shelf packing and, for the glyph atlases,
// the cache of where each rasterised glyph lies. The "glyph", "color-glyph"
// and "icon" atlases are all of this kind.

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "gpu/device.h"
#include "gpu/shelf_alloc.h"
#include "text/face_id.h"

namespace quorin::gpu {

// One rasterised image of a glyph: per face, glyph, pixel size and quarter
// pixel phase of the origin.
struct GlyphKey {
  text::FaceId face = 0;
  std::uint32_t glyph_id = 0;
  std::uint16_t pixel_size = 0;
  std::uint8_t subpixel_bin = 0;
  bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& key) const noexcept;
};

// Where a glyph's image lies; width or height 0 means nothing to draw
// (cached too, so blank glyphs are not rasterised twice). left and top place
// the image's top-left corner from the glyph origin, top upwards.
struct GlyphPlacement {
  std::uint32_t x = 0, y = 0, width = 0, height = 0;
  std::int32_t left = 0, top = 0;
  bool empty() const { return width == 0 || height == 0; }
};

// The GPU side of an atlas.
struct AtlasTexture {
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Sampler> sampler;
  std::shared_ptr<BindGroupLayout> layout;
  std::shared_ptr<BindGroup> group;
  std::uint32_t bytes_per_texel = 4;
};

struct GlyphAtlas {
  explicit GlyphAtlas(AtlasTexture gpu_objects, std::uint32_t atlas_side)
      : shelves(atlas_side), gpu(std::move(gpu_objects)), side(atlas_side) {}

  ShelfAllocator shelves;
  AtlasTexture gpu;
  std::uint32_t side;
  std::unordered_map<GlyphKey, GlyphPlacement, GlyphKeyHash> cache;
  bool reset = false;  // cleared during this frame
  // How often it was cleared: a placement taken before the latest clear may
  // point at texels another glyph has since been written over.
  std::uint64_t resets = 0;
};

// A side × side texture labelled label + "-atlas", its sampler, layout and
// bind group (label + "-sampler", "-tex-bgl", "-tex-bg").
std::expected<AtlasTexture, Error> create_atlas_texture(Device& device, const std::string& label, std::uint32_t side,
                                                        TextureFormat format, bool linear);
std::expected<GlyphAtlas, Error> create_glyph_atlas(Device& device, const std::string& label, std::uint32_t side,
                                                    TextureFormat format, bool linear);

// Writes width × height texels at (x, y), rows tightly packed.
void write_atlas_region(GlyphAtlas& atlas, Queue& queue, std::uint32_t x, std::uint32_t y, std::uint32_t width,
                        std::uint32_t height, std::span<const std::byte> bytes);

// Forgets every placement and shelf; the old texels stay until overwritten.
void reset_glyph_atlas(GlyphAtlas& atlas);

}  // namespace quorin::gpu
