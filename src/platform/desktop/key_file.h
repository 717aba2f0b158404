#pragma once

// The "[Group]" and "key=value" text files of the desktop: icon theme
// indexes, GTK's settings.ini, desktop entries and mimeapps.list.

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

// A value with the string escapes of desktop entries undone (\s \n \t \r
// \\); any other backslash stays as it is.
std::string unescape_value(std::string_view value);

// The items of a comma-separated list value, trimmed, empty items dropped
// ("a, b," gives a and b).
std::vector<std::string> split_list(std::string_view value);

}  // namespace quorin::platform
