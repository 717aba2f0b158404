#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/language.h"

namespace quorin::i18n {

// A preferred-language tag in the form the codes are matched in: trimmed,
// "_" read as "-", the encoding (".UTF-8") and modifier ("@euro") dropped,
// ASCII letters lower-cased. None for an empty tag and for "C" and "POSIX".
std::optional<std::string> normalize_language_tag(std::string_view tag);

// The language for the preferred tags, tried in order: the whole tag, then
// (for Chinese in the traditional script or a TW/HK/MO region) a "zh-Hant"
// pack before the built-in Chinese, then the primary subtag. English when no
// tag matches.
Language choose_language(std::span<const std::string> tags, const TextSources& sources = installed_text_sources());

// Chooses the language from the system's preferred languages and makes it the
// current one. Runs once at start-up, after the language files are loaded.
void detect_system_language();

}  // namespace quorin::i18n
