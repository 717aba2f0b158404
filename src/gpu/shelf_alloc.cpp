#include "gpu/shelf_alloc.h"

namespace quorin::gpu {

std::optional<ShelfPosition> shelf_alloc(ShelfAllocator& atlas, std::uint32_t w, std::uint32_t h) {
  // Sums are taken in 64 bits so that no request can wrap around the side.
  const std::uint64_t side = atlas.size;
  if (w > side) return std::nullopt;
  for (auto shelf = atlas.shelves.rbegin(); shelf != atlas.shelves.rend(); ++shelf) {
    if (shelf->height >= h && std::uint64_t{shelf->used} + w <= side) {
      const ShelfPosition at{shelf->used, shelf->y};
      shelf->used += w;
      return at;
    }
  }
  if (std::uint64_t{atlas.next_y} + h > side) return std::nullopt;
  const std::uint32_t y = atlas.next_y;
  atlas.shelves.push_back(Shelf{y, h, w});
  atlas.next_y += h;
  return ShelfPosition{0, y};
}

}  // namespace quorin::gpu
