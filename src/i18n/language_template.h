#pragma once

#include <string>
#include <string_view>

#include "i18n/language.h"
#include "i18n/language_slots.h"

namespace quorin::i18n {

// A text as it stands between the double quotes of a language file: tab,
// line feed, double quote and backslash become \t, \n, \" and \\; every
// other byte is copied.
std::string escape_toml_string(std::string_view text);

// The file name of a language's template: its code and ".template.toml".
std::string language_template_name(Language language, const TextSources& sources = installed_text_sources());

// The template of a built-in language: a header and usage notes, the
// language's own and English names, every text key in table order with the
// language's built-in text (language files do not change them), then each
// counted text with the forms that differ from its "other" form and the
// "other" form itself. A file made of it loads back as a language with
// every key.
std::string language_template_text(Language language, const TextSources& sources = installed_text_sources());

}  // namespace quorin::i18n
