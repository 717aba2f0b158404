#pragma once

#include <cstddef>
#include <string_view>

namespace quorin::store {

// How long a text setting may be when read, by what it holds. Any real
// value fits with room to spare; a longer one (a damaged or hostile file)
// is ignored as if its line were absent, because cut short it would name
// something else, and kept whole it would hold the start (a font family of
// megabytes is matched against every installed font).
enum class TextKind { name, path, list };

constexpr std::size_t text_cap(TextKind kind) {
  switch (kind) {
    case TextKind::name:
      return 1024;
    case TextKind::path:
      return 4096;
    case TextKind::list:
      break;
  }
  return 64 * 1024;
}

constexpr bool within_text_cap(std::string_view value, TextKind kind) { return value.size() <= text_cap(kind); }

}  // namespace quorin::store
