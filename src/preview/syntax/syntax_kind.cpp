/*
 * Turns a path into a highlighter choice by looking it up in one static table. syntax_kind walks
 * the rows twice, first against the extensions and then against whole file names, lower-casing its
 * input the same way both times. Table entries therefore have to be written in lower case to
 * match.
 */
#include "preview/syntax/syntax_kind.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "fs/locations/path_utils.h"

namespace quorin::preview {

namespace {

struct KindNames {
  SyntaxKind kind;
  std::vector<std::string_view> extensions;
  std::vector<std::string_view> names;
};

const std::array<KindNames, 10>& kind_table() {
  // Built on the first call and shared afterwards; rows are tried from the top, so a word listed
  // twice would give the upper row's kind.
  static const std::array<KindNames, 10> table{{
      {SyntaxKind::Json, {"json", "jsonc", "json5", "jsonl"}, {}},
      {SyntaxKind::Xml,
       {"xml", "svg", "plist", "csproj", "vbproj", "fsproj", "vcxproj", "props", "targets", "resx"},
       {}},
      {SyntaxKind::Csv, {"csv"}, {}},
      {SyntaxKind::Tsv, {"tsv"}, {}},
      {SyntaxKind::Toml, {"toml"}, {"cargo.lock"}},
      {SyntaxKind::Ini,
       {"ini", "cfg", "conf", "config", "properties", "env", "reg", "inf", "url", "desktop", "service"},
       {".env", ".npmrc", ".editorconfig"}},
      {SyntaxKind::Yaml, {"yaml", "yml"}, {}},
      {SyntaxKind::Markdown, {"md", "markdown"}, {}},
      {SyntaxKind::Log, {"log"}, {}},
      {SyntaxKind::Diff, {"diff", "patch"}, {}},
  }};
  return table;
}

std::string unicode_lower(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

std::string_view last_component(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

SyntaxKind syntax_kind(std::string_view path) {
  if (const auto ext = fs::path_extension(path)) {
    const std::string lower = unicode_lower(*ext);
    for (const KindNames& row : kind_table()) {
      if (std::ranges::find(row.extensions, lower) != row.extensions.end()) return row.kind;
    }
  }
  // Cargo.lock gets here because no row lists lock as an extension, then matches cargo.lock and
  // gives Toml.
  const std::string name = unicode_lower(last_component(path));
  for (const KindNames& row : kind_table()) {
    if (std::ranges::find(row.names, name) != row.names.end()) return row.kind;
  }
  return SyntaxKind::Plain;
}

}  // namespace quorin::preview
