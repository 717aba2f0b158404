#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorin::store {

// The optional columns of the details view (the name column is always shown
// and is none of them). The byte values are the ones the stores keep.
enum class ColumnKind : std::uint8_t { Date = 0, Type = 1, Folders = 2, Files = 3, Size = 4, Drive = 5, Age = 6 };
inline constexpr std::size_t kColumnKindCount = 7;
// The kind's place in tables indexed by kind.
constexpr std::size_t column_kind_index(ColumnKind kind) { return static_cast<std::size_t>(kind); }

// Names in the text form of a column set, by kind.
inline constexpr std::array<std::string_view, kColumnKindCount> kColumnKindNames = {
    "date", "type", "folders", "files", "size", "drive", "age"};

// Width of a column nobody has resized, in logical pixels.
inline constexpr std::array<float, kColumnKindCount> kDefaultColumnWidths = {160, 120, 70, 70, 100, 64, 84};
inline constexpr float default_column_width(ColumnKind kind) {
  return kDefaultColumnWidths[static_cast<std::size_t>(kind)];
}

// The kind's bit in a mask of kinds; none for bytes that name no kind.
inline constexpr std::optional<std::uint8_t> column_kind_bit(std::uint8_t kind) {
  if (kind >= kColumnKindCount) return std::nullopt;
  return static_cast<std::uint8_t>(1u << kind);
}

}  // namespace quorin::store
