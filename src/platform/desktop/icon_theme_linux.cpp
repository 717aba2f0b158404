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

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::vector<std::string> split(std::string_view line, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == sep) {
      out.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// The lines of one file of the file type database; none when it cannot be
// read.
std::vector<std::string> database_lines(const fsys::path& file) {
  const auto text = base::read_bounded_file(file, base::FileKind::MimeDatabase);
  if (!text) return {};
  std::vector<std::string> lines = split(*text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// "mime:icon" lines; the first file that names a type wins.
void read_icon_map(const fsys::path& file, std::map<std::string, std::string>& out) {
  for (const std::string& line : database_lines(file)) {
    const auto colon = line.find(':');
    if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    out.try_emplace(line.substr(0, colon), line.substr(colon + 1));
  }
}

std::optional<RgbaImage> load_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  if (image.width == 0 || image.height == 0 || image.width > 4096 || image.height > 4096) {
    png_image_free(&image);
    return std::nullopt;
  }
  RgbaImage out{std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image)), image.width, image.height};
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

struct GObjectUnref {
  void operator()(void* p) const { g_object_unref(p); }
};
struct SurfaceDestroy {
  const SvgLibrary* svg;
  void operator()(cairo_surface_t* s) const { svg->surface_destroy(s); }
};
struct CairoDestroy {
  const SvgLibrary* svg;
  void operator()(cairo_t* c) const { svg->destroy(c); }
};

std::optional<RgbaImage> load_svg(const std::string& path, std::uint32_t size) {
  if (size == 0 || size > 4096) return std::nullopt;
  const auto loaded = svg_library();
  if (!loaded) return std::nullopt;
  const SvgLibrary& svg = **loaded;
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(svg.new_from_file(path.c_str(), &error));
  if (!handle) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      svg.image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size), static_cast<int>(size)),
      SurfaceDestroy{&svg});
  std::unique_ptr<cairo_t, CairoDestroy> cr(svg.create(surface.get()), CairoDestroy{&svg});
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  if (!svg.render_document(handle.get(), cr.get(), &viewport, &error)) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  svg.surface_flush(surface.get());
  const unsigned char* data = svg.image_surface_get_data(surface.get());
  const int stride = svg.image_surface_get_stride(surface.get());
  RgbaImage out{std::vector<std::uint8_t>(std::size_t{size} * size * 4), size, size};
  for (std::uint32_t y = 0; y < size; ++y) {
    for (std::uint32_t x = 0; x < size; ++x) {
      // Cairo's pixels are premultiplied ARGB in native (little-endian) order.
      std::uint32_t argb;
      std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
      const std::uint32_t a = argb >> 24;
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

std::vector<std::string> IconTheme::default_data_dirs() {
  std::vector<std::string> dirs;
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home == '/') {
    dirs.emplace_back(home);
  } else if (auto user_home = home_dir()) {
    dirs.push_back((*user_home / ".local" / "share").string());
  }
  const char* data = std::getenv("XDG_DATA_DIRS");
  for (const std::string& d : split(data && *data ? data : "/usr/local/share:/usr/share", ':')) {
    if (!d.empty() && d[0] == '/') dirs.push_back(d);
  }
  return dirs;
}

IconTheme IconTheme::load(std::vector<std::string> data_dirs, std::vector<std::string> icon_dirs,
                          std::string_view theme_name) {
  IconTheme out;
  for (const std::string& dir : data_dirs) {
    for (const std::string& line : database_lines(fsys::path(dir) / "mime" / "globs2")) {
      if (line.empty() || line[0] == '#') continue;
      const auto fields = split(line, ':');
      if (fields.size() < 3 || !fields[2].starts_with("*.")) continue;
      const std::string ext = fields[2].substr(2);
      if (ext.find_first_of("*?[") != std::string::npos) continue;
      const bool cs = fields.size() > 3 && fields[3].find("cs") != std::string::npos;
      const Glob glob{std::atoi(fields[0].c_str()), fields[1], cs};
      // The file lists higher weights first; the first of equal weight wins.
      auto [it, added] = out.extension_globs_.try_emplace(cs ? ext : lower(ext), glob);
      if (!added && glob.weight > it->second.weight) it->second = glob;
    }
    read_icon_map(fsys::path(dir) / "mime" / "icons", out.icons_);
    read_icon_map(fsys::path(dir) / "mime" / "generic-icons", out.generic_icons_);
  }
  out.themes_ = IconThemeSet::load(std::move(icon_dirs), theme_name);
  return out;
}

IconTheme IconTheme::load_for_user() {
  std::vector<std::string> data_dirs = default_data_dirs();
  std::vector<std::string> icon_dirs = icon_base_dirs(home_dir(), data_dirs);
  return load(std::move(data_dirs), std::move(icon_dirs), user_icon_theme_name());
}

std::string IconTheme::mime_type_for_extension(std::string_view extension) const {
  if (auto it = extension_globs_.find(std::string(extension)); it != extension_globs_.end()) return it->second.mime;
  if (auto it = extension_globs_.find(lower(extension)); it != extension_globs_.end() && !it->second.case_sensitive) {
    return it->second.mime;
  }
  return {};
}

std::string IconTheme::mime_type_for_name(std::string_view file_name) const {
  // The longest extension first: "a.tar.gz" is a compressed tar, not gzip.
  for (std::size_t dot = file_name.find('.'); dot != std::string_view::npos; dot = file_name.find('.', dot + 1)) {
    if (std::string mime = mime_type_for_extension(file_name.substr(dot + 1)); !mime.empty()) return mime;
  }
  return {};
}

std::vector<std::string> IconTheme::icon_names_for_mime(std::string_view mime) const {
  std::vector<std::string> names;
  const std::string key(mime);
  if (auto it = icons_.find(key); it != icons_.end()) names.push_back(it->second);
  std::string dashed = key;
  std::replace(dashed.begin(), dashed.end(), '/', '-');
  names.push_back(dashed);
  if (auto it = generic_icons_.find(key); it != generic_icons_.end()) names.push_back(it->second);
  if (const auto slash = key.find('/'); slash != std::string::npos) names.push_back(key.substr(0, slash) + "-x-generic");
  return names;
}

std::optional<std::string> IconTheme::find_icon(std::span<const std::string> names, std::uint32_t size) const {
  // Sizes are device pixels, so the folders are matched at scale 1; a
  // folder for a larger scale is still found as the nearest in pixels.
  return themes_.find_icon(names, static_cast<int>(std::min<std::uint32_t>(size, 4096)));
}

std::optional<RgbaImage> IconTheme::named_icon(std::span<const std::string> names, std::uint32_t size) const {
  const auto file = find_icon(names, size);
  return file ? load_icon_file(*file, size) : std::nullopt;
}

std::optional<RgbaImage> IconTheme::extension_icon(std::string_view extension, std::uint32_t size) const {
  const std::string mime = mime_type_for_extension(extension);
  if (mime.empty()) return std::nullopt;
  return named_icon(icon_names_for_mime(mime), size);
}

std::optional<RgbaImage> load_icon_file(const std::string& path, std::uint32_t size) {
  if (path.ends_with(".svg")) return load_svg(path, size);
  return load_png(path);
}

}  // namespace quorin::platform
