#include "app/settings_load.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "i18n/current_language_guard.h"
#include "i18n/language.h"
#include "store/settings/language_choice.h"
#include "store/settings/settings_reset.h"

namespace quorin::app {
namespace {

// The language setting names a language by its code exactly as written:
// unlike the system's preferred tags, no other case or spelling counts, and a
// value that names nothing leaves the language the system gave.
TEST(SettingsLoad, TheLanguageSettingMatchesACodeExactly) {
  const i18n::testing::CurrentLanguageGuard keep_language;
  struct Row {
    std::string_view value;
    std::optional<i18n::LanguageKind> chosen;
  };
  for (const auto& [value, chosen] : {Row{"de", i18n::LanguageKind::De}, Row{"ja", i18n::LanguageKind::Ja},
                                      Row{"DE", std::nullopt}, Row{"De", std::nullopt}, Row{" de", std::nullopt},
                                      Row{"de ", std::nullopt}, Row{"de-DE", std::nullopt},
                                      Row{"de_DE", std::nullopt}, Row{"", std::nullopt}}) {
    store::reset_all_settings_for_tests();
    connect_language_setting();
    i18n::set_language(i18n::Language{i18n::LanguageKind::Zh, 0});  // what the system gave
    store::apply_language_tag(value);
    EXPECT_EQ(i18n::current_language().kind, chosen.value_or(i18n::LanguageKind::Zh)) << '"' << value << '"';
    EXPECT_EQ(store::chosen_language_tag(), chosen ? std::optional<std::string>(value) : std::nullopt)
        << '"' << value << '"';
  }
  store::reset_all_settings_for_tests();
}

}  // namespace
}  // namespace quorin::app
