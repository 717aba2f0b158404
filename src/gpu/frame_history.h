#pragma once

// What a window keeps between its frames so the next one draws only what
// changed: the picture of its last frame, the quads that frame drew, and
// what those quads' pixels depended on besides themselves. A fresh history
// (or one whose basis differs) makes the next frame draw everything.

#include <cstdint>
#include <memory>
#include <vector>

#include "gpu/frame_damage.h"
#include "gpu/glyph_resolver.h"
#include "gpu/resources.h"
#include "gpu/types.h"

namespace quorin::gpu {

// Everything besides the quads that decides a frame's pixels: the
// background, the size and format, the glyph look, and the atlas contents
// the texture coordinates point into.
struct FrameBasis {
  ClearColor clear;
  std::uint32_t width = 0, height = 0;
  TextureFormat format = TextureFormat::Bgra8Unorm;
  GlyphRasterSettings glyphs;
  std::uint64_t grey_resets = 0, color_resets = 0, icon_generation = 0;
  bool operator==(const FrameBasis&) const = default;
};

class Device;

struct FrameHistory {
  const Device* device = nullptr;   // the canvas's device
  std::shared_ptr<Texture> canvas;  // the last frame's pixels
  std::vector<DrawnQuad> quads;     // what it drew
  FrameBasis basis;
  bool valid = false;
  // The window system lost pixels of the window (it was uncovered): the next
  // presentation names all of them, not only the changed ones.
  bool show_whole = false;
};

// How many boxes one frame's changes are drawn in at most.
inline constexpr std::size_t kDamageBoxes = 4;

// The damage of a frame with `basis` and `quads` against the history: all
// of it when the history is not valid or its basis differs.
Damage frame_damage(const FrameHistory& history, const FrameBasis& basis, std::span<const DrawnQuad> quads);

}  // namespace quorin::gpu
