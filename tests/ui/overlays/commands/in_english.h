#pragma once

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::ui {

// The texts are checked in English; the language is process-wide, so each
// test puts the previous one back.
class InEnglish : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0}); }
  void TearDown() override { i18n::set_language(previous_); }

 private:
  i18n::Language previous_ = i18n::current_language();
};

}  // namespace quorin::ui
