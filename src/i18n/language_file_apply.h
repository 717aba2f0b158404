#pragma once

#include <cstddef>
#include <span>

#include "i18n/language_file_parse.h"
#include "i18n/language_table.h"

namespace quorin::i18n {

// Puts the entries of a language file into the table, in file order (a later
// entry for the same text or form replaces the earlier one and is counted
// again), and returns how many entries matched a known key. An entry with a
// category sets that form of a counted text; one without sets a text;
// "lang_self_name" and "lang_english_name" set the table's names and are not
// counted; unknown keys are dropped.
std::size_t apply_language_file(LanguageTable& table, std::span<const LanguageEntry> entries);

}  // namespace quorin::i18n
