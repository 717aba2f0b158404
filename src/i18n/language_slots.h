#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "i18n/language_table.h"

namespace quorin::i18n {

// What the lookups read besides the built-in tables: the override tables of
// the built-in languages (empty = none installed) and the custom packs.
struct TextSources {
  std::span<const LanguageTable> overrides;
  std::span<const LanguagePack> packs;
};

// The process-wide slots, each filled at most once during start-up and never
// changed or freed afterwards, so readers on any thread need no lock. The
// second install of a slot is refused (false) and leaves the first value.
bool install_language_overrides(std::vector<LanguageTable> tables);
bool install_language_packs(std::vector<LanguagePack> packs);

// The installed slots (empty spans for slots never filled).
TextSources installed_text_sources();

// Pack n of the sources, or none when there are not that many packs.
const LanguagePack* language_pack(std::uint16_t n, const TextSources& sources = installed_text_sources());

}  // namespace quorin::i18n
