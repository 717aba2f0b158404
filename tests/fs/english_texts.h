#pragma once

#include <cstdint>

#include "i18n/language.h"

namespace quorin::testing {

// Shows the UI texts in English for one test and puts the language that was
// current back afterwards (before start-up chooses one it is Chinese).
class EnglishTexts {
 public:
  EnglishTexts() : saved_(i18n::current_language_number()) { i18n::set_language(i18n::Language{}); }
  ~EnglishTexts() { i18n::set_language(i18n::language_from_number(saved_)); }
  EnglishTexts(const EnglishTexts&) = delete;
  EnglishTexts& operator=(const EnglishTexts&) = delete;

 private:
  std::uint32_t saved_;
};

}  // namespace quorin::testing
