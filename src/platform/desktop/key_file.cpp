/*
 * Reads grouped key=value text into nested maps in one pass. Parsing cannot report an error: lines
 * that do not fit are dropped. Values are stored raw, so callers apply unescape_value or
 * split_list where the key calls for it. Views returned by lookups point into the maps and need
 * the KeyFile to stay alive.
 */
#include "platform/desktop/key_file.h"

namespace quorin::platform {

namespace {

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

KeyFile KeyFile::parse(std::string_view text) {
  KeyFile out;
  // Stays valid while groups are added, since std::map does not move its elements. A repeated
  // header continues the earlier group.
  std::map<std::string, std::string, std::less<>>* group = nullptr;
  while (!text.empty()) {
    // Without a final newline, find gives npos and the minimum takes the rest of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = trim_blanks(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // After a header without "]", keys are dropped rather than filed under the previous group.
      group = line.back() == ']' ? &out.groups_[std::string(line.substr(1, line.size() - 2))] : nullptr;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (group == nullptr || eq == std::string_view::npos) continue;
    (*group)[std::string(trim_blanks(line.substr(0, eq)))] = std::string(trim_blanks(line.substr(eq + 1)));
  }
  return out;
}

bool KeyFile::has_group(std::string_view group) const { return groups_.find(group) != groups_.end(); }

std::optional<std::string_view> KeyFile::value(std::string_view group, std::string_view key) const {
  const auto g = groups_.find(group);
  if (g == groups_.end()) return std::nullopt;
  const auto k = g->second.find(key);
  if (k == g->second.end()) return std::nullopt;
  return std::string_view(k->second);
}

std::string unescape_value(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    // Both characters are consumed together, so an escaped backslash followed by "n" gives a
    // backslash and "n", not a newline.
    switch (v[++i]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default:
        out += '\\';
        out += v[i];
    }
  }
  return out;
}

std::vector<std::string> split_list(std::string_view value) {
  std::vector<std::string> out;
  while (true) {
    const std::size_t comma = value.find(',');
    const std::string_view item = trim_blanks(value.substr(0, comma));
    if (!item.empty()) out.emplace_back(item);
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace quorin::platform
