/*
 * Keeps icon pictures by key and size, packs them into the atlas and numbers the resulting
 * rectangles. ensure_icons drives the work: it retires old sizes, then calls place for each key,
 * which gets its pixels from image and uploads them. Entry numbers index rects_, and generation_
 * rises whenever the placements change, so sync_window_icons can tell when a window's copy is
 * stale.
 */
#include "gpu/icon_atlas.h"

#include <algorithm>

namespace quorin::gpu {

std::size_t IconPictureKeyHash::operator()(const IconPictureKey& key) const noexcept {
  return fs::IconKeyHash{}(key.file) * 31 + (key.link_badge ? 1 : 0);
}

std::size_t IconAtlas::SizedKeyHash::operator()(const SizedKey& k) const noexcept {
  return IconPictureKeyHash{}(k.key) * 0x9E3779B97F4A7C15ull + k.size;
}

// Moves the size to the front and drops the oldest beyond two: [32, 16] with 48 becomes [48, 32],
// while with 16 it becomes [16, 32] and loses nothing. The rectangles of a dropped size stay in
// rects_, so the remaining entry numbers keep their meaning.
void IconAtlas::turn_over_sizes(std::uint32_t size) {
  if (!sizes_.empty() && sizes_.front() == size) return;
  std::erase(sizes_, size);
  sizes_.insert(sizes_.begin(), size);
  bool removed = false;
  while (sizes_.size() >= 3) {
    const std::uint32_t oldest = sizes_.back();
    sizes_.pop_back();
    removed |= std::erase_if(images_, [&](const auto& e) { return e.first.size == oldest; }) > 0;
    removed |= std::erase_if(placed_, [&](const auto& e) { return e.first.size == oldest; }) > 0;
  }
  // Their atlas space comes back only with a reset.
  if (removed) ++generation_;
}

// The slot is inserted empty before fetching, so a key without a picture is remembered and not
// asked for again. The folder style is not part of the key; after it changes, drop_folder_entries
// must run or the old picture is returned.
const std::optional<IconImage>& IconAtlas::image(const IconPictureKey& key, std::uint32_t size,
                                                 bool flat_folder_icons) {
  auto [it, added] = images_.try_emplace(SizedKey{key, size});
  if (!added) return it->second;
  ++fetched_;
  if (key.link_badge) {
    it->second = draw_link_badge();
  } else if (key.file.kind == fs::IconKey::Kind::Folder && flat_folder_icons) {
    it->second = draw_flat_folder(size);
  } else if (source_) {
    if (auto picture = source_(key.file, size)) it->second = resize_icon(*picture, size);
  }
  return it->second;
}

bool IconAtlas::place(Queue& queue, const IconPictureKey& key, std::uint32_t size, bool flat_folder_icons) {
  if (placed_.contains(SizedKey{key, size})) return true;
  const std::optional<IconImage>& picture = image(key, size, flat_folder_icons);
  // Having no picture counts as done, since a reset would not help; entry() then finds nothing for
  // the key.
  if (!picture) return true;
  if (picture->width == 0 || picture->height == 0 ||
      picture->pixels.size() != std::size_t{picture->width} * picture->height * 4) {
    return false;
  }
  // The extra texel each way separates neighbours: a 32 × 32 icon takes a 33 × 33 cell.
  const auto at = shelf_alloc(atlas_.shelves, picture->width + 1, picture->height + 1);
  if (!at) return false;
  write_atlas_region(atlas_, queue, at->x, at->y, picture->width, picture->height,
                     std::as_bytes(std::span(picture->pixels)));
  rects_.push_back({at->x, at->y, picture->width, picture->height});
  placed_[SizedKey{key, size}] = static_cast<std::uint32_t>(rects_.size() - 1);
  ++generation_;
  return true;
}

void IconAtlas::ensure_icons(Queue& queue, std::span<const IconPictureKey> needed, std::uint32_t size,
                             bool flat_folder_icons) {
  turn_over_sizes(size);
  std::vector<IconPictureKey> keys(needed.begin(), needed.end());
  keys.push_back(IconPictureKey::badge());
  keys.push_back(IconPictureKey::of(fs::IconKey::extension("lnk")));
  keys.push_back(IconPictureKey::of(fs::IconKey::extension("exe")));
  for (int visit = 0; visit < 2; ++visit) {
    // all_of stops at the first key that fails, so the keys after it wait for the second visit. If
    // that fails too, the rest stay unplaced.
    const bool all_placed = std::all_of(keys.begin(), keys.end(),
                                        [&](const IconPictureKey& k) { return place(queue, k, size, flat_folder_icons); });
    if (all_placed || visit == 1) return;
    // Full: start over with only this size; the pictures are kept, so the
    // second visit only uploads.
    rects_.clear();
    // Cleared together with rects_, because the stored numbers would otherwise point at rectangles
    // that are gone.
    placed_.clear();
    atlas_.shelves = ShelfAllocator(atlas_.side);
    sizes_ = {size};
    ++generation_;
  }
}

void IconAtlas::drop_folder_entries() {
  const auto is_folder = [](const auto& e) {
    return !e.first.key.link_badge && e.first.key.file.kind == fs::IconKey::Kind::Folder;
  };
  // Added with + so that both maps are purged; || would skip the second once the first had removed
  // something.
  const bool removed = (std::erase_if(images_, is_folder) + std::erase_if(placed_, is_folder)) > 0;
  if (removed) ++generation_;
}

std::optional<std::uint32_t> IconAtlas::entry(const IconPictureKey& key, std::uint32_t size) const {
  if (auto it = placed_.find(SizedKey{key, size}); it != placed_.end()) return it->second;
  return std::nullopt;
}

void IconAtlas::for_each_entry(std::uint32_t size,
                               const std::function<void(const IconPictureKey&, std::uint32_t)>& f) const {
  for (const auto& [k, index] : placed_) {
    if (k.size == size) f(k.key, index);
  }
}

// A new window starts with the largest generation value, which differs from the atlas's count from
// 0, so its first call fills the map.
void sync_window_icons(const IconAtlas& atlas, WindowIcons& window, std::uint32_t size) {
  if (window.generation == atlas.generation() && window.size == size) return;
  window.entries.clear();
  atlas.for_each_entry(size, [&](const IconPictureKey& key, std::uint32_t index) { window.entries[key] = index; });
  window.generation = atlas.generation();
  window.size = size;
}

}  // namespace quorin::gpu
