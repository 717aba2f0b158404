#pragma once

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"

namespace quorin::store {

// The vim tables and the key map are process-wide: every test starts from
// the defaults, in English, and leaves them so for the next one.
class VimKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tables();
    i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  }
  void TearDown() override {
    reset_tables();
    i18n::set_language(previous_language_);
  }
  static void reset_tables() {
    for (const VimScope scope : {VimScope::FileView, VimScope::Sidebar, VimScope::Palette}) reset_vim_scope(scope);
    reset_key_map();
  }

 private:
  i18n::Language previous_language_ = i18n::current_language();
};

constexpr std::uint8_t entry(FileVimEntry e) { return vim_entry(e); }
constexpr std::uint8_t entry(SidebarVimEntry e) { return vim_entry(e); }
constexpr std::uint8_t entry(PaletteVimEntry e) { return vim_entry(e); }

}  // namespace quorin::store
