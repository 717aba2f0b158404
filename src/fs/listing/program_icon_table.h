#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/icon_key.h"

namespace quorin::fs {

// The icons of offered programs (a desktop entry's Icon=: a theme icon name
// or a picture path), numbered in order of first use. It keeps its first
// 256; a program after that gets no icon.
class ProgramIconTable {
 public:
  static constexpr std::size_t kCapacity = 256;

  std::optional<std::uint16_t> intern(std::string_view icon);
  std::optional<std::string> icon_of(std::uint16_t id) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> icons_;
  std::map<std::string, std::uint16_t, std::less<>> ids_;
};

// The process-wide table the menus register in and the renderer reads.
ProgramIconTable& program_icon_table();

// The key of a program's icon; none for no icon or a full table.
std::optional<IconKey> program_icon_key(std::string_view icon, ProgramIconTable& table = program_icon_table());

}  // namespace quorin::fs
