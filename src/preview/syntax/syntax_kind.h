#pragma once

#include <cstdint>
#include <string_view>

namespace quorin::preview {

// The highlighter a text preview uses, chosen by the file name.
enum class SyntaxKind : std::uint8_t {
  Json = 0,
  Xml = 1,
  Csv = 2,
  Tsv = 3,
  Toml = 4,
  Ini = 5,
  Yaml = 6,
  Markdown = 7,
  Log = 8,
  Diff = 9,
  Plain = 255,
};

// The kind by the lower-cased extension of the path's last component, else
// by its lower-cased whole name; Plain for anything else.
SyntaxKind syntax_kind(std::string_view path);

// The colouring state carried from line to line and chunk to chunk.
inline constexpr std::uint8_t kSyntaxNormal = 0;
inline constexpr std::uint8_t kXmlInTag = 1;
inline constexpr std::uint8_t kXmlInComment = 2;
inline constexpr std::uint8_t kXmlInCdata = 3;
inline constexpr std::uint8_t kMarkdownInFence = 4;

}  // namespace quorin::preview
