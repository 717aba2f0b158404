/*
 * Switches the mouse cursor to one of seven shapes through SDL. Five come from the system set; the
 * open and closed hand are painted from text art into a surface and turned into colour cursors.
 * Each shape is built on first request and then served from a static table indexed by the enum's
 * value.
 */
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/window/cursor.h"

namespace quorin::platform {

namespace {

// The two hands the system set lacks, 16 × 16 drawn at twice the size:
// '#' outline, '.' fill, anything else clear. The hot spot is the centre.
constexpr std::array<std::string_view, 16> kOpenHand{
    "      ##        ",
    "  ## #..###     ",
    " #..##..#..#    ",
    " #..##..#..# #  ",
    "  #..#..#..##.# ",
    "  #..#..#..#..# ",
    "##.#........#.# ",
    "#..##.......#.# ",
    "#...#.........# ",
    " #...........#  ",
    "  #..........#  ",
    "  #.........#   ",
    "   #........#   ",
    "    #......#    ",
    "    #......#    ",
    "                ",
};
constexpr std::array<std::string_view, 16> kClosedHand{
    "                ",
    "                ",
    "                ",
    "                ",
    "    ## ## ##    ",
    "   #..#..#..##  ",
    "   #........#.# ",
    "    #.........# ",
    "   ##.........# ",
    "  #...........# ",
    "  #..........#  ",
    "   #.........#  ",
    "    #.......#   ",
    "     #......#   ",
    "     #......#   ",
    "                ",
};

// Paints the art into a temporary 32 × 32 RGBA surface and builds the cursor from it; null when
// SDL cannot make the surface or the cursor.
SDL_Cursor* hand_cursor(const std::array<std::string_view, 16>& art) {
  constexpr int kSide = 32;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Halving both coordinates doubles the art: x = 30 and x = 31 both read column 15, the last
      // one.
      const char c = art[static_cast<std::size_t>(y / 2)][static_cast<std::size_t>(x / 2)];
      // Rows are stepped by the surface's pitch, not by 32 * 4, because SDL may pad them.
      std::uint8_t* px = pixels + y * surface->pitch + x * 4;
      const std::uint8_t shade = c == '#' ? 0 : 255;
      px[0] = px[1] = px[2] = shade;
      px[3] = (c == '#' || c == '.') ? 255 : 0;
    }
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, kSide / 2, kSide / 2);
  // The cursor keeps its own copy of the picture, so the surface can go whether or not the cursor
  // was made.
  SDL_FreeSurface(surface);
  return cursor;
}

SDL_Cursor* make_cursor(CursorIcon icon) {
  switch (icon) {
    case CursorIcon::Default: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    case CursorIcon::Pointer: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    case CursorIcon::Text: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    case CursorIcon::ResizeEw: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEWE);
    case CursorIcon::ResizeNs: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
    case CursorIcon::Grab: return hand_cursor(kOpenHand);
    case CursorIcon::Grabbing: return hand_cursor(kClosedHand);
  }
  // Reached for a value outside the enumerators; the switch has no default, so a compiler can warn
  // when a new shape is not handled.
  return nullptr;
}

}  // namespace

void show_cursor_icon(CursorIcon icon) {
  // Made once per shape on first use and kept for the life of the process:
  // SDL shows a cursor only while it exists.
  static std::array<SDL_Cursor*, 7> cursors{};
  // The enum's value is the index: a new shape needs a larger table as well as a case in
  // make_cursor.
  SDL_Cursor*& slot = cursors[static_cast<std::size_t>(icon)];
  // A failed creation leaves the slot null, so the next request tries again and the cursor shown
  // until then stays.
  if (slot == nullptr) slot = make_cursor(icon);
  if (slot != nullptr) SDL_SetCursor(slot);
}

}  // namespace quorin::platform
