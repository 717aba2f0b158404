/*
 * Derives a subfolder name from an archive's file name by cutting its suffix, matching on a
 * lowercased copy and cutting the original so that its letter case survives.
 */
#include "ops/extract/extract_target.h"

#include <array>

namespace quorin::ops {

std::string extract_folder_stem(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  static constexpr std::array<std::string_view, 4> kTarSuffixes = {".tar.gz", ".tar.xz", ".tar.zst", ".tar.bz2"};
  for (const std::string_view suffix : kTarSuffixes) {
    // ".tar.gz" alone is not longer than the suffix, so the last-dot rule applies and gives
    // ".tar".
    if (lower.size() > suffix.size() && lower.ends_with(suffix)) {
      return std::string(name.substr(0, name.size() - suffix.size()));
    }
  }
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) return std::string(name.substr(0, dot));
  return std::string(name);
}

}  // namespace quorin::ops
