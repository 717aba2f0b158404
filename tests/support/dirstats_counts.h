#pragma once

#include <sstream>
#include <string>

namespace quorin::testing {

// dirstats.ini's "<folders> <files> <size>" for a path, from its
// "d = <modified> <stored> <folders> <files> <size> <path>" line; empty
// when the file has no line for it.
inline std::string counts_line(const std::string& file, const std::string& path) {
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("d = ") || !line.ends_with(" " + path)) continue;
    std::istringstream fields(line.substr(4));
    std::string modified, stored, folders, files, size;
    fields >> modified >> stored >> folders >> files >> size;
    return folders + " " + files + " " + size;
  }
  return {};
}

}  // namespace quorin::testing
