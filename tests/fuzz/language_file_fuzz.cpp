#include <algorithm>
#include <cstddef>

#include "fuzz/fuzz_entry.h"
#include "i18n/language_file_parse.h"

// A language file either fails with a message or gives assignments whose
// keys are names the program can look up, each on a line the file has.
QUORIN_FUZZ_HARNESS(language_file) {
  const auto entries = quorin::i18n::parse_language_file(input);
  if (!entries) return !entries.error().empty();
  const std::size_t lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')) + 1;
  for (const quorin::i18n::LanguageEntry& entry : *entries) {
    if (entry.key.empty() || entry.line_number == 0 || entry.line_number > lines) return false;
    const bool key_chars = std::all_of(entry.key.begin(), entry.key.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!key_chars) return false;
  }
  return true;
}
