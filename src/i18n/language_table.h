#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorin::i18n {

// One counted text as a language file gives it: any of the five forms
// (one, two, few, many, other) may be absent.
using OptionalPluralForms = std::array<std::optional<std::string>, 5>;

// The contents of one language file.
struct LanguageTable {
  // Indexed by TextId: empty for a table no file filled, else kTextCount long.
  std::vector<std::optional<std::string>> texts;
  // Indexed by PluralTextId: empty or kPluralTextCount long.
  std::vector<OptionalPluralForms> plurals;
  std::optional<std::string> own_name;
  std::optional<std::string> english_name;
};

// A custom language loaded from a language file; its tag is the language code.
struct LanguagePack {
  LanguageTable table;
  std::string tag;
  std::string own_name;
  std::optional<std::string> english_name;
};

}  // namespace quorin::i18n
