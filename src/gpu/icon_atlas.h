#pragma once

// The icon atlas: every icon a window needs, rasterised at the frame's icon
// size into the 1024 × 1024 "icon" atlas. Pictures are fetched once per key
// and size; the two most recent sizes stay placed, so switching between two
// scales uploads nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "fs/listing/icon_key.h"
#include "gpu/device.h"
#include "gpu/glyph_atlas.h"
#include "gpu/icon_pictures.h"

namespace quorin::gpu {

// A picture of the icon atlas: a file icon key, or the link badge.
struct IconPictureKey {
  fs::IconKey file;
  bool link_badge = false;

  static IconPictureKey of(const fs::IconKey& key) { return {key, false}; }
  static IconPictureKey badge() { return {fs::IconKey{}, true}; }
  bool operator==(const IconPictureKey&) const = default;
};

struct IconPictureKeyHash {
  std::size_t operator()(const IconPictureKey& key) const noexcept;
};

// Where the system pictures come from (the icon theme outside tests); none
// when there is no picture for the key.
using SystemIconSource = std::function<std::optional<IconImage>(const fs::IconKey&, std::uint32_t size)>;

// A window's view of the atlas: key to entry number at one size.
struct WindowIcons {
  std::unordered_map<IconPictureKey, std::uint32_t, IconPictureKeyHash> entries;
  std::uint64_t generation = ~std::uint64_t{0};
  std::uint32_t size = 0;
};

class IconAtlas {
 public:
  static constexpr std::uint32_t kSide = 1024;

  IconAtlas(GlyphAtlas atlas, SystemIconSource source) : atlas_(std::move(atlas)), source_(std::move(source)) {}

  // Places every needed key (and the badge, "lnk" and "exe") at size S,
  // resetting the atlas once when it is full.
  void ensure_icons(Queue& queue, std::span<const IconPictureKey> needed, std::uint32_t size, bool flat_folder_icons);
  // Forgets the folder pictures of every size (the folder style changed).
  void drop_folder_entries();

  // Entry rectangles in atlas texels, by entry number.
  const std::vector<PixelRect>& entries() const { return rects_; }
  std::uint64_t generation() const { return generation_; }
  const std::vector<std::uint32_t>& raster_sizes() const { return sizes_; }
  GlyphAtlas& atlas() { return atlas_; }
  std::uint64_t pictures_fetched() const { return fetched_; }

  // The entry of a key at a size, if placed.
  std::optional<std::uint32_t> entry(const IconPictureKey& key, std::uint32_t size) const;
  void for_each_entry(std::uint32_t size, const std::function<void(const IconPictureKey&, std::uint32_t)>& f) const;

 private:
  struct SizedKey {
    IconPictureKey key;
    std::uint32_t size = 0;
    bool operator==(const SizedKey&) const = default;
  };
  struct SizedKeyHash {
    std::size_t operator()(const SizedKey& k) const noexcept;
  };

  void turn_over_sizes(std::uint32_t size);
  const std::optional<IconImage>& image(const IconPictureKey& key, std::uint32_t size, bool flat_folder_icons);
  // False when the atlas has no room left for the key.
  bool place(Queue& queue, const IconPictureKey& key, std::uint32_t size, bool flat_folder_icons);

  GlyphAtlas atlas_;
  SystemIconSource source_;
  std::vector<std::uint32_t> sizes_;  // most recent first, at most two
  std::unordered_map<SizedKey, std::optional<IconImage>, SizedKeyHash> images_;
  std::unordered_map<SizedKey, std::uint32_t, SizedKeyHash> placed_;
  std::vector<PixelRect> rects_;
  std::uint64_t generation_ = 0;
  std::uint64_t fetched_ = 0;
};

// Rebuilds the window's map when the atlas or the size changed since.
void sync_window_icons(const IconAtlas& atlas, WindowIcons& window, std::uint32_t size);

}  // namespace quorin::gpu
