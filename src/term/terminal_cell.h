#pragma once

#include <cstdint>
#include <vector>

namespace quorin::term {

// A cell colour: the theme's default, an index into the xterm 256-colour
// palette, or a direct colour. The painter resolves the first two.
struct TerminalColor {
  enum Kind : std::uint8_t { Default = 0, Palette = 1, Rgb = 2 };
  std::uint8_t kind = Default;
  std::uint8_t v0 = 0;  // palette index, or red
  std::uint8_t v1 = 0;  // green
  std::uint8_t v2 = 0;  // blue

  static constexpr TerminalColor palette(std::uint8_t index) { return {Palette, index, 0, 0}; }
  static constexpr TerminalColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {Rgb, r, g, b}; }
  bool is_default() const { return kind == Default; }
  // Kinds compare first, then only the value bytes the kind uses.
  friend bool operator==(const TerminalColor& a, const TerminalColor& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Default) return true;
    if (a.kind == Palette) return a.v0 == b.v0;
    return a.v0 == b.v0 && a.v1 == b.v1 && a.v2 == b.v2;
  }
};

inline constexpr std::uint8_t kAttrBold = 0x01;
inline constexpr std::uint8_t kAttrDim = 0x02;
inline constexpr std::uint8_t kAttrUnderline = 0x04;
inline constexpr std::uint8_t kAttrInverse = 0x08;

// One character cell. The right half of a wide character holds code point 0.
struct TerminalCell {
  char32_t code_point = U' ';
  TerminalColor fg{};
  TerminalColor bg{};
  std::uint8_t attrs = 0;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

inline TerminalCell blank_cell(TerminalColor bg) { return TerminalCell{U' ', TerminalColor{}, bg, 0}; }

// A line holds only as many cells as were written; cells past its end read
// as blanks with default colours.
using TerminalLine = std::vector<TerminalCell>;

}  // namespace quorin::term
