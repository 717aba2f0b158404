#pragma once

// The "[Group]" and "key=value" text files of the desktop: icon theme
// indexes and GTK's settings.ini.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

class KeyFile {
 public:
  // Blank lines and lines starting with '#' are skipped, as is anything
  // before the first group and any line without '='. Space around keys and
  // values is dropped. A key given twice in a group keeps its last value.
  static KeyFile parse(std::string_view text);

  bool has_group(std::string_view group) const;
  std::optional<std::string_view> value(std::string_view group, std::string_view key) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> groups_;
};

// The items of a comma-separated list value, trimmed, empty items dropped
// ("a, b," gives a and b).
std::vector<std::string> split_list(std::string_view value);

}  // namespace quorin::platform
