/*
 * Renders SVG data to straight-alpha RGBA. The bytes are inflated if they are gzip data, the
 * markup is held against the drawing budget, and only then is the SVG library fetched and given
 * the same text to parse. The drawing's size sets one scale for both axes, Cairo draws into a
 * 32-bit surface, and its pixels are reordered into R, G, B, A bytes. The handle, surface and
 * context are released by hand, so the code after parsing runs through to the end instead of
 * returning early.
 */
#include "preview/raster/svg_render.h"

#include <algorithm>
#include <cmath>

#include <gio/gio.h>

#include <string>

#include "platform/desktop/svg_library.h"
#include "preview/requests/bounded_read.h"
#include "preview/raster/straight_alpha.h"
#include "preview/raster/svg_budget.h"

namespace quorin::preview {

namespace {

// Keeps a side between 1 and the target, so a very thin drawing still has a pixel to draw on: 1000
// × 1 units at target 100 has scale 0.1, and the short side's 0.1 rounds to 0 and is raised to 1.
std::uint32_t scaled_side(double units, double scale, std::uint32_t target) {
  const double px = std::round(units * scale);  // half away from zero
  return static_cast<std::uint32_t>(std::clamp(px, 1.0, static_cast<double>(target)));
}

// The drawing's size in user units: its width and height, else (when they
// are relative, as when left out) its view box.
bool drawing_size(const platform::SvgLibrary& svg, RsvgHandle* handle, double& w, double& h) {
  // The view box size is passed on unchecked; the caller refuses sizes that are zero, negative or
  // not finite.
  if (svg.intrinsic_size_in_pixels(handle, &w, &h)) return true;
  gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
  RsvgLength width{}, height{};
  RsvgRectangle viewbox{};
  svg.intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_viewbox, &viewbox);
  if (!has_viewbox) return false;
  w = viewbox.width;
  h = viewbox.height;
  return true;
}

// Compressed data (svgz) inflated, at most the same cap as plain data.
std::optional<std::string> svg_markup(std::span<const std::uint8_t> bytes) {
  // Gzip data starts with these two bytes; anything else is taken as plain markup.
  if (bytes.size() < 2 || bytes[0] != 0x1F || bytes[1] != 0x8B) return std::string(bytes.begin(), bytes.end());
  GZlibDecompressor* inflater = g_zlib_decompressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP);
  std::string out;
  std::size_t in = 0;
  bool finished = false;
  // The size is looked at before each block, so the output passes the cap by at most one block
  // before the loop stops.
  while (!finished && out.size() <= kSvgByteCap) {
    char block[65536];
    gsize read = 0, written = 0;
    GError* error = nullptr;
    const GConverterResult result =
        g_converter_convert(G_CONVERTER(inflater), bytes.data() + in, bytes.size() - in, block, sizeof block,
                            G_CONVERTER_INPUT_AT_END, &read, &written, &error);
    // Input that is damaged or breaks off early ends here with `finished` still false, so the part
    // already inflated is dropped.
    if (result == G_CONVERTER_ERROR) {
      g_error_free(error);
      break;
    }
    in += read;
    out.append(block, written);
    finished = result == G_CONVERTER_FINISHED;
  }
  g_object_unref(inflater);
  if (!finished || out.size() > kSvgByteCap) return std::nullopt;
  return out;
}

}  // namespace

std::optional<DecodedImage> render_svg(std::span<const std::uint8_t> bytes, std::uint32_t target_px) {
  if (bytes.size() > kSvgByteCap || bytes.empty()) return std::nullopt;
  const std::uint32_t target = std::max<std::uint32_t>(target_px, 1);
  // What drawing would cost is judged from the markup before the library
  // builds anything.
  const auto markup = svg_markup(bytes);
  // The budget is judged on the inflated text, the very text the library parses below.
  if (!markup || !svg_within_budget(*markup)) return std::nullopt;
  const auto loaded = platform::svg_library();
  if (!loaded) return std::nullopt;
  const platform::SvgLibrary& svg = **loaded;
  GError* error = nullptr;
  RsvgHandle* handle = svg.new_from_data(reinterpret_cast<const guint8*>(markup->data()), markup->size(), &error);
  if (!handle) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  std::optional<DecodedImage> out;
  double w = 0.0, h = 0.0;
  if (drawing_size(svg, handle, w, h) && w > 0.0 && h > 0.0 && std::isfinite(w) &&
      std::isfinite(h)) {
    // The longer side lands on the target: 200 × 100 units at target 50 gives scale 0.25 and a
    // picture of 50 × 25.
    const double scale = target / std::max(w, h);
    const std::uint32_t pw = scaled_side(w, scale, target);
    const std::uint32_t ph = scaled_side(h, scale, target);
    cairo_surface_t* surface =
        svg.image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pw), static_cast<int>(ph));
    // Cairo reports a failed creation through the status of the surface it returns, not by a null
    // pointer, so the surface is destroyed on both paths.
    if (svg.surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      cairo_t* cr = svg.create(surface);
      // The context is scaled so that the viewport can be given in the drawing's own units.
      svg.scale(cr, scale, scale);
      const RsvgRectangle viewport{0.0, 0.0, w, h};
      if (svg.render_document(handle, cr, &viewport, &error)) {
        // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
        svg.surface_flush(surface);
        const unsigned char* data = svg.image_surface_get_data(surface);
        // Surface rows are stride bytes apart, while the output rows are packed without gaps.
        const int stride = svg.image_surface_get_stride(surface);
        DecodedImage image{std::vector<std::uint8_t>(std::size_t{pw} * ph * 4), pw, ph};
        for (std::uint32_t y = 0; y < ph; ++y) {
          // Cairo keeps each pixel as one native-endian 32-bit ARGB word.
          const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
          std::uint8_t* dst = image.pixels.data() + std::size_t{y} * pw * 4;
          for (std::uint32_t x = 0; x < pw; ++x) {
            const std::uint32_t px = row[x];
            dst[x * 4 + 0] = static_cast<std::uint8_t>(px >> 16);
            dst[x * 4 + 1] = static_cast<std::uint8_t>(px >> 8);
            dst[x * 4 + 2] = static_cast<std::uint8_t>(px);
            dst[x * 4 + 3] = static_cast<std::uint8_t>(px >> 24);
          }
        }
        // Cairo's ARGB32 colours are premultiplied, and the decoded image is to hold straight
        // ones.
        make_straight_alpha(image.pixels);
        out = std::move(image);
      }
      if (error) g_error_free(error);
      svg.destroy(cr);
    }
    svg.surface_destroy(surface);
  }
  g_object_unref(handle);
  return out;
}

}  // namespace quorin::preview
