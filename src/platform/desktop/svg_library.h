#pragma once

#include <librsvg/rsvg.h>

#include <expected>
#include <string>

namespace quorin::platform {

// The librsvg and cairo functions that draw SVG pictures (theme icons,
// previews), bound the first time one is drawn: a window whose icons are
// all PNG never loads the two libraries and the text and picture stack
// behind them.
struct SvgLibrary {
  decltype(&rsvg_handle_new_from_data) new_from_data = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsic_size_in_pixels = nullptr;
  decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsic_dimensions = nullptr;
  decltype(&rsvg_handle_render_document) render_document = nullptr;
  decltype(&cairo_image_surface_create) image_surface_create = nullptr;
  decltype(&cairo_surface_status) surface_status = nullptr;
  decltype(&cairo_surface_flush) surface_flush = nullptr;
  decltype(&cairo_image_surface_get_data) image_surface_get_data = nullptr;
  decltype(&cairo_image_surface_get_stride) image_surface_get_stride = nullptr;
  decltype(&cairo_surface_destroy) surface_destroy = nullptr;
  decltype(&cairo_create) create = nullptr;
  decltype(&cairo_scale) scale = nullptr;
  decltype(&cairo_destroy) destroy = nullptr;
};

// The bound libraries, loaded once per process; an error value names what
// is missing when they cannot be loaded.
std::expected<const SvgLibrary*, std::string> svg_library();

}  // namespace quorin::platform
