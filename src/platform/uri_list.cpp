/*
 * Turns URIs into two line-based texts and back: a plain list, and one headed by copy or cut. Both
 * parsers split through lines_of, whose views point into the caller's body, and copy the URIs they
 * keep.
 */
#include "platform/transfer/uri_list.h"

namespace quorin::platform {
namespace {

std::vector<std::string_view> lines_of(std::string_view body) {
  std::vector<std::string_view> lines;
  while (!body.empty()) {
    const std::size_t end = body.find('\n');
    std::string_view line = body.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // At npos, end + 1 would wrap to 0 and the same last line would repeat forever.
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string format_uri_list(const std::vector<std::string>& uris) {
  std::string out;
  for (const std::string& uri : uris) out += uri + "\r\n";
  return out;
}

std::string format_copied_files(const std::vector<std::string>& uris, bool cut) {
  std::string out = cut ? "cut" : "copy";
  for (const std::string& uri : uris) out += "\n" + uri;
  return out;
}

std::vector<std::string> parse_uri_list(std::string_view body) {
  std::vector<std::string> uris;
  // "a\r\n#b\n\nc" yields a and c.
  for (std::string_view line : lines_of(body)) {
    if (line.empty() || line.front() == '#') continue;
    uris.emplace_back(line);
  }
  return uris;
}

std::vector<std::string> parse_copied_files(std::string_view body) {
  const std::vector<std::string_view> lines = lines_of(body);
  // The first line must match exactly; which of the two words it was is not reported.
  if (lines.empty() || (lines.front() != "copy" && lines.front() != "cut")) return {};
  std::vector<std::string> uris;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) uris.emplace_back(lines[i]);
  }
  return uris;
}

}  // namespace quorin::platform
