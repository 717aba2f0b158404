#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/plural.h"

namespace quorin::i18n {

// One assignment of a language file. For "toast_copied.one" the key is
// "toast_copied" and the category one; a key without "." has no category.
struct LanguageEntry {
  std::string key;
  std::optional<PluralCategory> category;
  std::string value;          // escapes resolved
  std::size_t line_number;    // from 1, counting every line of the file

  friend bool operator==(const LanguageEntry&, const LanguageEntry&) = default;
};

// Parses the text of a language file (byte-order mark already removed): one
// `key = "value"` per line, blank lines and whole-line "#" comments skipped.
// The grammar is strict and the first bad line rejects the whole file; the
// error names the line and what is wrong with it. Keys are not checked
// against the known keys here.
std::expected<std::vector<LanguageEntry>, std::string> parse_language_file(std::string_view text);

}  // namespace quorin::i18n
