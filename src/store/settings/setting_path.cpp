/*
 * Splits a path at each "/" and joins the kept components again, so spellings that differ only in
 * redundant parts compare equal as text.
 */
#include "store/settings/setting_path.h"

namespace quorin::store {

std::string normalize_setting_path(std::string_view path) {
  std::string out;
  if (path.starts_with('/')) {
    out = "/";
  }
  std::size_t pos = 0;
  // "/a//./b/" gives "/a/b" and "." gives an empty string.
  while (pos <= path.size()) {
    std::size_t next = path.find('/', pos);
    if (next == std::string_view::npos) {
      next = path.size();
    }
    const std::string_view part = path.substr(pos, next - pos);
    if (!part.empty() && part != ".") {
      if (!out.empty() && out.back() != '/') {
        out += '/';
      }
      out += part;
    }
    pos = next + 1;
  }
  return out;
}

}  // namespace quorin::store
