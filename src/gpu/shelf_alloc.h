#pragma once

// Places rectangular cells in a square atlas texture, row band ("shelf") by
// row band. Cells are never freed one by one: the atlas owner starts a new
// allocator when it clears the atlas.

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin::gpu {

struct Shelf {
  std::uint32_t y = 0;
  std::uint32_t height = 0;  // the height of the shelf's first cell
  std::uint32_t used = 0;    // width taken from the left edge
};

struct ShelfAllocator {
  explicit ShelfAllocator(std::uint32_t side) : size(side) {}

  std::vector<Shelf> shelves;  // in the order they were opened
  std::uint32_t size;          // side of the square atlas in pixels
  std::uint32_t next_y = 0;    // where the next shelf opens
};

struct ShelfPosition {
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  bool operator==(const ShelfPosition&) const = default;
};

// The top-left corner for a cell of w × h pixels, or none when the atlas has
// no room for it. The newest shelf that is tall enough and has the width left
// takes it; otherwise a new shelf opens below the others. A cell wider or
// taller than the atlas is refused, so no cell ever reaches past its edges.
std::optional<ShelfPosition> shelf_alloc(ShelfAllocator& atlas, std::uint32_t w, std::uint32_t h);

}  // namespace quorin::gpu
