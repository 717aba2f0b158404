/*
 * Decodes the PNG built into the program with libpng's simplified API and hands the pixels to SDL
 * as a window's icon.
 */
#include "platform/window/app_icon.h"

#include <SDL.h>
#include <png.h>

#include "platform/window/app_icon_data.h"

namespace quorin::platform {

std::optional<RgbaImage> app_icon_image() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, kAppIconPng, kAppIconPngSize)) return std::nullopt;
  // Makes libpng convert whatever the PNG holds to four bytes a pixel in R, G, B, A order, which
  // the SDL surface format relies on.
  image.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = image.width;
  out.height = image.height;
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

void set_app_icon(Window& window) {
  // Decoded once: every window gets the same picture.
  static const std::optional<RgbaImage> icon = app_icon_image();
  auto* sdl_window = static_cast<SDL_Window*>(window.native_handle());
  if (!icon || !sdl_window) return;
  // The surface borrows the pixels instead of copying them; the static icon outlives it. Rows are
  // tightly packed, so an icon 48 pixels wide has a pitch of 192 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(icon->pixels.data()), static_cast<int>(icon->width), static_cast<int>(icon->height),
      32, static_cast<int>(icon->width * 4), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(sdl_window, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
}

}  // namespace quorin::platform
