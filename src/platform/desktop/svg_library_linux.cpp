/*
 * Opens librsvg and cairo at run time and hands out one table of their function pointers. The
 * first call of svg_library runs the loader, which opens both libraries and binds the functions by
 * name. The outcome, table or error text, is then kept for the whole process, and later calls get
 * the same one.
 */
#include "platform/desktop/svg_library.h"

#include "platform/process/shared_library.h"

namespace quorin::platform {

namespace {

// The pointers in `api` lead into the two libraries, so the library objects are kept beside them
// for as long as the table is in use.
struct LoadedSvg {
  SharedLibrary rsvg;
  SharedLibrary cairo;
  SvgLibrary api;
};

std::expected<LoadedSvg, std::string> load_svg_libraries() {
  auto rsvg = SharedLibrary::open("librsvg-2.so.2");
  if (!rsvg) return std::unexpected(std::move(rsvg.error()));
  // Already mapped as a dependency of librsvg: opening it only binds.
  auto cairo = SharedLibrary::open("libcairo.so.2");
  if (!cairo) return std::unexpected(std::move(cairo.error()));
  SvgLibrary api;
  // The braced list is built before the loop body runs, so a failed bind does not stop the ones
  // after it. The loop then returns the first error in list order, and no partly filled table gets
  // out.
  for (auto bound : {rsvg->bind(api.new_from_data, "rsvg_handle_new_from_data"),
                     rsvg->bind(api.intrinsic_size_in_pixels, "rsvg_handle_get_intrinsic_size_in_pixels"),
                     rsvg->bind(api.intrinsic_dimensions, "rsvg_handle_get_intrinsic_dimensions"),
                     rsvg->bind(api.render_document, "rsvg_handle_render_document"),
                     cairo->bind(api.image_surface_create, "cairo_image_surface_create"),
                     cairo->bind(api.surface_status, "cairo_surface_status"),
                     cairo->bind(api.surface_flush, "cairo_surface_flush"),
                     cairo->bind(api.image_surface_get_data, "cairo_image_surface_get_data"),
                     cairo->bind(api.image_surface_get_stride, "cairo_image_surface_get_stride"),
                     cairo->bind(api.surface_destroy, "cairo_surface_destroy"),
                     cairo->bind(api.create, "cairo_create"),
                     cairo->bind(api.scale, "cairo_scale"),
                     cairo->bind(api.destroy, "cairo_destroy")}) {
    if (!bound) return std::unexpected(std::move(bound.error()));
  }
  return LoadedSvg{.rsvg = std::move(*rsvg), .cairo = std::move(*cairo), .api = api};
}

}  // namespace

std::expected<const SvgLibrary*, std::string> svg_library() {
  // Loaded once and kept to the end: drawings made from it must not outlive it.
  static const std::expected<LoadedSvg, std::string> loaded = load_svg_libraries();
  // The error is copied, not moved, because the stored one must serve later calls too: a failed
  // load is not tried again.
  if (!loaded) return std::unexpected(loaded.error());
  return &loaded->api;
}

}  // namespace quorin::platform
