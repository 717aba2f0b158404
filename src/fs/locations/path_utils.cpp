#include "fs/locations/path_utils.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "fs/rows/unicode_lower.h"
#include "platform/desktop/user_dirs.h"

namespace quorin::fs {

namespace {

std::string_view last_component(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  if (path == "/") return {};
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The stem and extension the way path libraries split a file name: a name
// that starts with its only dot (".bashrc") has no extension.
std::pair<std::string_view, std::optional<std::string_view>> split_extension(std::string_view name) {
  if (name == "..") return {name, std::nullopt};
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {name, std::nullopt};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// The longest start of `text` of at most `max_bytes` bytes that does not
// end inside a UTF-8 sequence.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t end = max_bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

std::string join_path(std::string_view folder, std::string_view name) {
  // One allocation: a listing joins every item's name to its folder.
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path += folder;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

std::optional<std::string> home_dir() {
  auto home = platform::home_dir();
  if (!home) return std::nullopt;
  return home->string();
}

std::string file_stem_or_name(std::string_view path) {
  const std::string_view name = last_component(path);
  if (name.empty() || name == "." || name == "..") return std::string(name == ".." ? ".." : "");
  return std::string(split_extension(name).first);
}

std::optional<std::string_view> path_extension(std::string_view path) {
  const std::string_view name = last_component(path);
  if (name == "." || name == "..") return std::nullopt;
  return split_extension(name).second;
}

std::string dot_extension(std::string_view text) {
  std::string_view t = base::trim(text);
  while (t.starts_with('.')) t.remove_prefix(1);
  if (t.empty()) return {};
  return "." + unicode_lower(t);
}

bool is_valid_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) return false;
  }
  if (name.ends_with(' ') || name.ends_with('.')) return false;
  const std::string head = base::ascii_upper(name.substr(0, name.find('.')));
  static constexpr std::string_view kReserved[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                                   "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                                   "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  return std::ranges::find(kReserved, head) == std::end(kReserved);
}

std::string numbered_name(std::string_view name, std::uint64_t n) {
  // A directory entry holds at most NAME_MAX bytes: the stem gives way, never
  // the number or the extension (unless the extension alone leaves no room).
  const std::string number = " (" + std::to_string(n) + ")";
  const auto [stem, ext] = split_extension(name);
  std::string_view base = name;
  std::string suffix = number;
  if (ext && !stem.empty() && number.size() + 1 + ext->size() < NAME_MAX) {
    base = stem;
    suffix += "." + std::string(*ext);
  }
  const std::size_t room = NAME_MAX > suffix.size() ? NAME_MAX - suffix.size() : 0;
  return std::string(utf8_prefix(base, room)) + suffix;
}

std::uint64_t text_hash(std::string_view text, std::uint32_t number) {
  std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
  auto feed = [&](unsigned char b) {
    h ^= b;
    h *= 0x100000001b3ull;
  };
  for (char c : text) feed(static_cast<unsigned char>(c));
  for (int i = 0; i < 4; ++i) feed(static_cast<unsigned char>(number >> (8 * i)));
  return h;
}

}  // namespace quorin::fs
