#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::store {

// The UI language the user chose explicitly, by tag ("en", "de", "ja", "zh"
// or a language pack's own tag). None while the system languages decide;
// config.ini names a language only when one was chosen.
std::optional<std::string> chosen_language_tag();
void set_chosen_language_tag(std::optional<std::string> tag);

// The UI-text layer connects here: it switches to the language of a tag and
// reports whether it knows that tag.
using LanguageApplier = std::function<bool(std::string_view tag)>;
void set_language_applier(LanguageApplier applier);

// Loading config.ini: hands the tag to the connected UI-text layer and keeps
// it as chosen unless that layer does not know it. Without a connected layer
// the tag is kept as is, so it is written back unchanged.
void apply_language_tag(std::string_view tag);

}  // namespace quorin::store
