#pragma once

#include <cstdint>

#include "i18n/language.h"

namespace quorin::i18n::testing {

// Puts the current UI language back when a test that changed it ends, so the
// start-up default stays observable for the other tests of the run.
class CurrentLanguageGuard {
 public:
  CurrentLanguageGuard() : saved_(current_language_number()) {}
  ~CurrentLanguageGuard() { set_language(language_from_number(saved_)); }
  CurrentLanguageGuard(const CurrentLanguageGuard&) = delete;
  CurrentLanguageGuard& operator=(const CurrentLanguageGuard&) = delete;

 private:
  std::uint32_t saved_;
};

}  // namespace quorin::i18n::testing
