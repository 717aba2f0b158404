/*
 * Turns a file extension or a list of icon names into RGBA pixels. An extension is mapped to a
 * MIME type, the type to candidate icon names, the names to one picture file of the loaded themes,
 * and that file to pixels, through libpng or, for SVG, through the functions held in SvgLibrary. A
 * stage that finds nothing gives an empty result, so callers see "no icon" and not an error. Both
 * decoders deliver tightly packed rows with straight (not premultiplied) alpha.
 */
#include "platform/desktop/icon_theme.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/bounded_file.h"
#include "platform/desktop/gobject_unref.h"
#include "platform/desktop/icon_theme_name.h"
#include "platform/desktop/svg_library.h"
#include "platform/desktop/user_dirs.h"

namespace quorin::platform {

namespace {

namespace fsys = std::filesystem;

// Decodes with libpng's simplified API: the begin call reads only the header, so the size can be
// judged before memory is taken for the pixels.
std::optional<RgbaImage> load_png(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Makes libpng convert palette, grey or 16-bit pictures to 4 bytes a pixel. PNG_IMAGE_SIZE
  // depends on the format, so this must come before the buffer is sized.
  image.format = PNG_FORMAT_RGBA;
  // The sides come from the file, so they are bounded before the allocation: 4096 × 4096 × 4 bytes
  // is 64 MiB at most.
  if (image.width == 0 || image.height == 0 || image.width > 4096 || image.height > 4096) {
    png_image_free(&image);
    return std::nullopt;
  }
  RgbaImage out{std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image)), image.width, image.height};
  // A row stride of 0 means rows without padding, which is the layout the buffer was sized for.
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

struct GObjectUnref {
  void operator()(void* p) const { g_object_unref(p); }
};
// The deleter carries the function table because cairo is called only through it here; the table
// must outlive the surface.
struct SurfaceDestroy {
  const SvgLibrary* svg;
  void operator()(cairo_surface_t* s) const { svg->surface_destroy(s); }
};
struct CairoDestroy {
  const SvgLibrary* svg;
  void operator()(cairo_t* c) const { svg->destroy(c); }
};

// Draws the document onto a square cairo surface, then copies it pixel by pixel into an RgbaImage,
// changing channel order and alpha form on the way.
std::optional<RgbaImage> load_svg(const std::string& bytes, std::uint32_t size) {
  if (size == 0 || size > 4096) return std::nullopt;
  // When the library cannot be had, SVG icons are simply absent while PNG icons still work.
  const auto loaded = svg_library();
  if (!loaded) return std::nullopt;
  const SvgLibrary& svg = **loaded;
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(
      svg.new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error));
  if (!handle) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  // Cairo starts an image surface fully transparent, so whatever the drawing leaves uncovered ends
  // with alpha 0.
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      svg.image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size), static_cast<int>(size)),
      SurfaceDestroy{&svg});
  std::unique_ptr<cairo_t, CairoDestroy> cr(svg.create(surface.get()), CairoDestroy{&svg});
  // librsvg scales the document to fit this rectangle and keeps its proportions, so a picture that
  // is not square leaves transparent margins.
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  if (!svg.render_document(handle.get(), cr.get(), &viewport, &error)) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  // Cairo requires a flush before the pixels are read directly; without it, pending drawing could
  // be missing from the data.
  svg.surface_flush(surface.get());
  const unsigned char* data = svg.image_surface_get_data(surface.get());
  const int stride = svg.image_surface_get_stride(surface.get());
  RgbaImage out{std::vector<std::uint8_t>(std::size_t{size} * size * 4), size, size};
  for (std::uint32_t y = 0; y < size; ++y) {
    for (std::uint32_t x = 0; x < size; ++x) {
      // Cairo's pixels are premultiplied ARGB in native (little-endian) order.
      std::uint32_t argb;
      // Rows are stepped by the stride cairo reports, not by size × 4, as cairo may pad them. The
      // copy avoids reading bytes through a differently typed pointer.
      std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
      const std::uint32_t a = argb >> 24;
      // Undoes the premultiplication with rounding: alpha 128 and a stored 64 give (64 × 255 + 64)
      // / 128 = 128. Alpha 0 would divide by zero, and the cap keeps a channel above its alpha
      // from wrapping in 8 bits.
      const auto un = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
      };
      std::uint8_t* o = &out.pixels[(std::size_t{y} * size + x) * 4];
      o[0] = un((argb >> 16) & 0xff);
      o[1] = un((argb >> 8) & 0xff);
      o[2] = un(argb & 0xff);
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

}  // namespace

IconTheme IconTheme::load(std::vector<std::string> data_dirs, std::vector<std::string> icon_dirs,
                          std::string_view theme_name) {
  IconTheme out;
  out.types_ = MimeDatabase::load(data_dirs);
  out.themes_ = IconThemeSet::load(std::move(icon_dirs), theme_name);
  return out;
}

IconTheme IconTheme::load_for_user() {
  // The qualifier is needed: the new variable already hides the function of the same name in its
  // own initialiser.
  std::vector<std::string> data_dirs = platform::data_dirs();
  // Must run before the data folders are moved into load.
  std::vector<std::string> icon_dirs = icon_base_dirs(home_dir(), data_dirs);
  return load(std::move(data_dirs), std::move(icon_dirs), user_icon_theme_name());
}

std::string IconTheme::mime_type_for_extension(std::string_view extension) const {
  return types_.type_for_extension(extension);
}

std::string IconTheme::mime_type_for_name(std::string_view file_name) const { return types_.type_for_name(file_name); }

// For "image/png" this gives the database's own name if it has one, "image-png", the generic name
// if any, then "image-x-generic". A name may appear twice, which only repeats a lookup.
std::vector<std::string> IconTheme::icon_names_for_mime(std::string_view mime) const {
  std::vector<std::string> names;
  const std::string key(mime);
  if (auto own = types_.icon_name(key)) names.push_back(std::move(*own));
  std::string dashed = key;
  std::replace(dashed.begin(), dashed.end(), '/', '-');
  names.push_back(dashed);
  if (auto generic = types_.generic_icon_name(key)) names.push_back(std::move(*generic));
  if (const auto slash = key.find('/'); slash != std::string::npos) names.push_back(key.substr(0, slash) + "-x-generic");
  return names;
}

// The cap keeps the conversion to int from turning a huge size negative.
std::optional<std::string> IconTheme::find_icon(std::span<const std::string> names, std::uint32_t size) const {
  // Sizes are device pixels, so the folders are matched at scale 1; a
  // folder for a larger scale is still found as the nearest in pixels.
  return themes_.find_icon(names, static_cast<int>(std::min<std::uint32_t>(size, 4096)));
}

// Only the one file that was found is tried; if it cannot be decoded, the remaining names are not.
std::optional<RgbaImage> IconTheme::named_icon(std::span<const std::string> names, std::uint32_t size) const {
  const auto file = find_icon(names, size);
  return file ? load_icon_file(*file, size) : std::nullopt;
}

std::optional<RgbaImage> IconTheme::extension_icon(std::string_view extension, std::uint32_t size) const {
  const std::string mime = mime_type_for_extension(extension);
  if (mime.empty()) return std::nullopt;
  return named_icon(icon_names_for_mime(mime), size);
}

// The ending alone picks the decoder, compared with case; whatever does not end in ".svg" goes to
// libpng, which refuses data that is not PNG.
std::optional<RgbaImage> load_icon_file(const std::string& path, std::uint32_t size) {
  const auto bytes = base::read_bounded_file(path, base::FileKind::IconPicture);
  if (!bytes) return std::nullopt;
  if (path.ends_with(".svg")) return load_svg(*bytes, size);
  return load_png(*bytes);
}

}  // namespace quorin::platform
