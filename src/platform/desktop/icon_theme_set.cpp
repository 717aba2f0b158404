/*
 * Lists the pictures of a theme and its ancestors once, then answers lookups from that listing.
 * Loading walks the inheritance depth first, and a lookup goes through the themes in the resulting
 * order, choosing among a theme's files by folder size. Found records hold positions in the base
 * folder list and in the theme's folder list, so neither may be reordered after loading. Pictures
 * lying directly in the base folders are checked on disk, and only when no theme has any of the
 * names.
 */
#include "platform/desktop/icon_theme_set.h"

#include <algorithm>
#include <set>

#include "base/bounded_file.h"

namespace quorin::platform {

namespace {

namespace fsys = std::filesystem;

// Picture types in the order they are preferred; XPM pictures are not read.
constexpr std::string_view kExtensions[] = {".png", ".svg"};

// Theme and icon names are single path components.
bool is_plain_name(std::string_view name) {
  // Names are joined into paths, so a slash or ".." could lead out of the theme's folder.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::optional<std::string> read_text(const fsys::path& file) {
  auto text = base::read_bounded_file(file, base::FileKind::ThemeIndex);
  if (!text) return std::nullopt;
  return std::move(*text);
}

}  // namespace

// The order is a ranking: the first index.theme found describes a theme, and loose pictures are
// taken from the first folder that has one.
std::vector<std::string> icon_base_dirs(const std::optional<fsys::path>& home, std::span<const std::string> data_dirs) {
  std::vector<std::string> out;
  if (home) out.push_back((*home / ".icons").string());
  for (const std::string& dir : data_dirs) out.push_back((fsys::path(dir) / "icons").string());
  out.emplace_back("/usr/share/pixmaps");
  return out;
}

std::optional<IconThemeSet::Theme> IconThemeSet::read_theme(std::span<const std::string> base_dirs,
                                                            const std::string& name) {
  if (!is_plain_name(name)) return std::nullopt;
  // The first index found in the base folders describes the theme; its
  // folders may lie in any of them.
  std::optional<IconThemeIndex> index;
  for (const std::string& base : base_dirs) {
    // A readable file without the expected group leaves the index empty, so the search goes on to
    // the next base folder.
    if (auto text = read_text(fsys::path(base) / name / "index.theme")) index = parse_index_theme(*text);
    if (index) break;
  }
  if (!index) return std::nullopt;
  Theme theme{name, std::move(index->inherits), std::move(index->dirs), {}};
  // Found stores both positions in 16 bits; the caps keep the casts below lossless, and entries
  // past them are ignored.
  const std::size_t dir_count = std::min<std::size_t>(theme.dirs.size(), UINT16_MAX);
  const std::size_t base_count = std::min<std::size_t>(base_dirs.size(), UINT16_MAX);
  // Only the base folders that hold part of the theme are listed.
  std::vector<std::size_t> holders;
  for (std::size_t b = 0; b < base_count; ++b) {
    std::error_code ec;
    if (fsys::is_directory(fsys::path(base_dirs[b]) / name, ec)) holders.push_back(b);
  }
  for (std::size_t d = 0; d < dir_count; ++d) {
    for (const std::size_t b : holders) {
      std::error_code ec;
      // With the error code, a folder that does not exist gives an empty range. That is common, as
      // a base folder may hold just part of the theme.
      for (const auto& entry : fsys::directory_iterator(fsys::path(base_dirs[b]) / name / theme.dirs[d].path, ec)) {
        const std::string file = entry.path().filename().string();
        for (std::size_t e = 0; e < std::size(kExtensions); ++e) {
          // The strict comparison skips a file named just ".png", which would give an empty icon
          // name.
          if (file.size() > kExtensions[e].size() && file.ends_with(kExtensions[e])) {
            theme.icons[file.substr(0, file.size() - kExtensions[e].size())].push_back(
                {static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(b), static_cast<std::uint8_t>(e)});
          }
        }
      }
    }
  }
  // Directory listings come in no fixed order; sorting makes the choice in find_in_theme
  // repeatable, since it takes the first of equal candidates.
  for (auto& [icon, files] : theme.icons) std::sort(files.begin(), files.end());
  return theme;
}

IconThemeSet IconThemeSet::load(std::vector<std::string> base_dirs, std::string_view theme_name) {
  IconThemeSet out;
  out.base_dirs_ = std::move(base_dirs);
  constexpr std::string_view kLast = "hicolor";
  // hicolor is searched after every other theme, whoever inherits it.
  std::set<std::string, std::less<>> seen{std::string(kLast)};
  const auto visit = [&](const auto& self, const std::string& name) -> void {
    // Marking the name before reading it ends cycles: if A inherits B and B inherits A, the second
    // visit to A returns here. A theme that could not be read is not tried again either.
    if (!seen.insert(name).second) return;
    auto theme = read_theme(out.base_dirs_, name);
    if (!theme) return;
    // Copied because the theme is moved into the list next, and the recursion may reallocate that
    // list.
    const std::vector<std::string> parents = theme->inherits;
    out.themes_.push_back(std::move(*theme));
    for (const std::string& parent : parents) self(self, parent);
  };
  // If the chosen theme is hicolor itself, this returns at once and the next line loads it, so it
  // is still listed only once.
  visit(visit, std::string(theme_name));
  if (auto last = read_theme(out.base_dirs_, std::string(kLast))) out.themes_.push_back(std::move(*last));
  return out;
}

std::vector<std::string> IconThemeSet::theme_names() const {
  std::vector<std::string> out;
  for (const Theme& theme : themes_) out.push_back(theme.name);
  return out;
}

// Rebuilds the path from the stored positions, for example "/usr/share/icons" / "hicolor" /
// "48x48/apps" / "folder.png".
std::string IconThemeSet::file_path(const Theme& theme, const std::string& name, Found found) const {
  return (fsys::path(base_dirs_[found.base]) / theme.name / theme.dirs[found.dir].path /
          (name + std::string(kExtensions[found.ext])))
      .string();
}

// Two passes: the first file whose folder serves the size exactly, else the one at the smallest
// distance. A theme that has the name at all therefore always yields a file, however far off its
// size.
std::optional<std::string> IconThemeSet::find_in_theme(const Theme& theme, const std::string& name, int size,
                                                       int scale) const {
  const auto it = theme.icons.find(name);
  if (it == theme.icons.end() || it->second.empty()) return std::nullopt;
  const std::vector<Found>& files = it->second;
  for (const Found& found : files) {
    if (directory_matches_size(theme.dirs[found.dir], size, scale)) return file_path(theme, name, found);
  }
  // The nearest folder; of equally near ones the first.
  const Found* best = &files.front();
  std::int64_t best_distance = directory_size_distance(theme.dirs[best->dir], size, scale);
  for (const Found& found : files) {
    const std::int64_t distance = directory_size_distance(theme.dirs[found.dir], size, scale);
    if (distance < best_distance) {
      best = &found;
      best_distance = distance;
    }
  }
  return file_path(theme, name, *best);
}

// Themes are the outer loop, so a generic name in a nearer theme beats a more specific name in an
// inherited one.
std::optional<std::string> IconThemeSet::find_icon(std::span<const std::string> names, int size, int scale) const {
  for (const Theme& theme : themes_) {
    for (const std::string& name : names) {
      if (!is_plain_name(name)) continue;
      if (auto file = find_in_theme(theme, name, size, scale)) return file;
    }
  }
  // Here the names are the outer loop: an earlier name wins even when a later one lies in an
  // earlier folder.
  for (const std::string& name : names) {
    if (!is_plain_name(name)) continue;
    for (const std::string& base : base_dirs_) {
      for (std::string_view ext : kExtensions) {
        const fsys::path file = fsys::path(base) / (name + std::string(ext));
        std::error_code ec;
        if (fsys::is_regular_file(file, ec)) return file.string();
      }
    }
  }
  return std::nullopt;
}

}  // namespace quorin::platform
