/*
 * Checks that settings page keys map to page ids and back, and that a reset message names the
 * right page. The expected texts are English, so the fixture switches the shared language before a
 * test and puts the former one back afterwards.
 */
#include "store/page_reset/settings_page.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::store {
namespace {

// TearDown runs even after a failed assertion, so the English setting does not leak into other
// tests.
class SettingsPages : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = i18n::current_language();
    i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  }
  void TearDown() override { i18n::set_language(previous_); }
  i18n::Language previous_;
};

TEST_F(SettingsPages, KeysPageIdsTitlesAndTheResetText) {
  struct Case {
    std::string key;
    // Empty when the key names no page.
    std::optional<std::uint8_t> page;
    std::string text;
  };
  const std::vector<Case> cases{
      {"vimkey_file", 0, "Defaults restored: Vim Keys · File area"},
      {"vimkey_side", 1, "Defaults restored: Vim Keys · Sidebar"},
      {"vimkey_pal", 2, "Defaults restored: Vim Keys · Command palette"},
      {"keys", 3, "Defaults restored: Keyboard Shortcuts"},
      {"menu", 5, "Defaults restored: Context Menu Order"},
      {"look", 6, "Defaults restored: Appearance"},
      {"levels", 7, "Defaults restored: View Configuration"},
      {"cols", 8, "Defaults restored: List view columns"},
      {"Look", std::nullopt, "Settings restored to defaults"},
      {"", std::nullopt, "Settings restored to defaults"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settings_page_by_key(c.key), c.page) << c.key;
    // Keys are case-sensitive, so "Look" gets the general text, as the empty key does.
    EXPECT_EQ(settings_reset_text(c.key), c.text);
    // Without an id there is nothing to map back to a key.
    if (c.page) {
      EXPECT_EQ(settings_page_key(*c.page), c.key);
    }
  }
  // Page 4 is no resettable page.
  EXPECT_EQ(settings_page_key(4), std::nullopt);
  EXPECT_EQ(settings_page_title(4), "");
}

}  // namespace
}  // namespace quorin::store
