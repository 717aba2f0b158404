#include "platform/desktop/mime_database.h"

#include <cstdlib>
#include <filesystem>

#include "base/bounded_file.h"
#include "base/text.h"

namespace quorin::platform {

namespace {

namespace fsys = std::filesystem;

std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == sep) {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Calls `take` with each line of one database file that is neither empty
// nor a comment; nothing when the file cannot be read.
template <typename Take>
void for_each_line(const fsys::path& file, Take take) {
  const auto text = base::read_bounded_file(file, base::FileKind::MimeDatabase);
  if (!text) return;
  for (const std::string_view line : split(*text, '\n')) {
    if (!line.empty() && line.front() != '#') take(line);
  }
}

// "<first><sep><second>" lines; the first file that names a key wins.
void read_pairs(const fsys::path& file, char sep, std::map<std::string, std::string, std::less<>>& out) {
  for_each_line(file, [&](std::string_view line) {
    const std::size_t at = line.find(sep);
    if (at != std::string_view::npos) out.try_emplace(std::string(line.substr(0, at)), line.substr(at + 1));
  });
}

}  // namespace

MimeDatabase MimeDatabase::load(std::span<const std::string> data_dirs) {
  MimeDatabase out;
  for (const std::string& dir : data_dirs) {
    const fsys::path mime = fsys::path(dir) / "mime";
    // "weight:type:glob[:flags]"; only "*.ext" globs name an extension.
    for_each_line(mime / "globs2", [&](std::string_view line) {
      const auto fields = split(line, ':');
      if (fields.size() < 3 || !fields[2].starts_with("*.")) return;
      const std::string_view ext = fields[2].substr(2);
      if (ext.empty() || ext.find_first_of("*?[") != std::string_view::npos) return;
      const bool cs = fields.size() > 3 && fields[3].find("cs") != std::string_view::npos;
      const Glob glob{std::atoi(std::string(fields[0]).c_str()), std::string(fields[1]), cs};
      // The file lists higher weights first; the first of equal weight wins.
      auto [it, added] = out.extension_globs_.try_emplace(cs ? std::string(ext) : base::ascii_lower(ext), glob);
      if (!added && glob.weight > it->second.weight) it->second = glob;
    });
    read_pairs(mime / "aliases", ' ', out.aliases_);
    // "child parent"; a type may have several parents, each listed once.
    std::map<std::string, std::vector<std::string>, std::less<>> parents;
    for_each_line(mime / "subclasses", [&](std::string_view line) {
      const std::size_t at = line.find(' ');
      if (at != std::string_view::npos) parents[std::string(line.substr(0, at))].emplace_back(line.substr(at + 1));
    });
    for (auto& [type, list] : parents) out.parents_.try_emplace(type, std::move(list));
    read_pairs(mime / "icons", ':', out.icons_);
    read_pairs(mime / "generic-icons", ':', out.generic_icons_);
  }
  return out;
}

std::string MimeDatabase::type_for_extension(std::string_view extension) const {
  if (auto it = extension_globs_.find(extension); it != extension_globs_.end()) return it->second.type;
  if (auto it = extension_globs_.find(base::ascii_lower(extension));
      it != extension_globs_.end() && !it->second.case_sensitive) {
    return it->second.type;
  }
  return {};
}

std::string MimeDatabase::type_for_name(std::string_view file_name) const {
  // The longest extension first: "a.tar.gz" is a compressed tar, not gzip.
  for (std::size_t dot = file_name.find('.'); dot != std::string_view::npos; dot = file_name.find('.', dot + 1)) {
    if (std::string type = type_for_extension(file_name.substr(dot + 1)); !type.empty()) return type;
  }
  return {};
}

std::string MimeDatabase::unalias(std::string_view type) const {
  if (auto it = aliases_.find(type); it != aliases_.end()) return it->second;
  return std::string(type);
}

std::vector<std::string> MimeDatabase::type_and_parents(std::string_view type) const {
  std::vector<std::string> out{unalias(type)};
  auto add = [&out](std::string t) {
    for (const std::string& have : out) {
      if (have == t) return;
    }
    out.push_back(std::move(t));
  };
  // Breadth first, so nearer kinds come before farther ones; the list only
  // grows by types not yet in it, so a cycle in the file ends too.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::string current = out[i];
    if (auto it = parents_.find(current); it != parents_.end()) {
      for (const std::string& parent : it->second) add(unalias(parent));
    }
    if (current.starts_with("text/") && current != "text/plain") add("text/plain");
  }
  return out;
}

std::optional<std::string> MimeDatabase::icon_name(std::string_view type) const {
  if (auto it = icons_.find(type); it != icons_.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string> MimeDatabase::generic_icon_name(std::string_view type) const {
  if (auto it = generic_icons_.find(type); it != generic_icons_.end()) return it->second;
  return std::nullopt;
}

}  // namespace quorin::platform
