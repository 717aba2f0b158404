#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/language_slots.h"

namespace quorin::ui {

// The names the seven colour tags go by in every language the program
// speaks: the built-in ones and the one in use (a language pack), so that a
// tag another program saved as "red", "ROT" or "红色" is known as the red
// tag whatever the UI language.
class ColourTagNames {
 public:
  explicit ColourTagNames(const i18n::TextSources& sources = i18n::installed_text_sources());

  // The palette index (0 red … 6 gray) whose name `name` is, letter case
  // aside; none for any other name.
  std::optional<std::uint8_t> colour_of(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, std::uint8_t>> lowered_;  // a name lower-cased, its colour
};

}  // namespace quorin::ui
