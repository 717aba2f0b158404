/*
 * Checks the built-in text tables and their keys as data: key order and spelling, the mapping
 * between keys and ids, and placeholders that agree across languages. Keys, ids and table rows
 * share one index, so a key out of place would pair ids with the wrong texts. Some exact English
 * texts and the key counts are pinned as well. The last test compares the generated-style
 * accessors with tr().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "i18n/builtin_tables.h"
#include "i18n/text_accessors.h"
#include "i18n/text_keys.h"

namespace quorin::i18n {
namespace {

// Collects the distinct names between "{" and "}". The search for the closing brace stops at
// either brace, so in "{a{n}" the first "{" is dropped and only "n" is found. Being a set, it does
// not show how often a name is used.
std::set<std::string> placeholder_names(std::string_view text) {
  std::set<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t close = text.find_first_of("{}", open + 1);
    if (close != std::string_view::npos && text[close] == '}') names.emplace(text.substr(open + 1, close - open - 1));
  }
  return names;
}

TEST(I18nTextTable, KeysAreUniqueSnakeCaseInByteOrder) {
  // The count is exact, so adding or removing a key means changing this number too.
  ASSERT_EQ(kTextKeys.size(), 1489u);
  for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
    std::string_view key = kTextKeys[i];
    EXPECT_TRUE(std::all_of(key.begin(), key.end(),
                            [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }))
        << key;
    if (i > 0) {
      // Strictly less proves order and uniqueness in one comparison; two equal keys would fail.
      EXPECT_LT(kTextKeys[i - 1], key);
    }
  }
  ASSERT_EQ(kPluralKeys.size(), 38u);
  EXPECT_TRUE(std::is_sorted(kPluralKeys.begin(), kPluralKeys.end()));
  // A key belongs to one of the two lists, so a name tells whether its text has plural forms.
  for (std::string_view key : kPluralKeys) EXPECT_FALSE(find_text_id(key)) << key << " is also a text key";
}

TEST(I18nTextTable, KeysAndIdsMapBothWays) {
  EXPECT_EQ(text_key(TextId::act_usercmd_ran), "act_usercmd_ran");
  // The first and last ids are pinned to 0 and kTextCount - 1, which ties the enum to the bounds
  // of the key list.
  EXPECT_EQ(static_cast<std::size_t>(TextId::act_usercmd_ran), 0u);
  EXPECT_EQ(find_text_id("welcome_page"), TextId::welcome_page);
  EXPECT_EQ(static_cast<std::size_t>(TextId::welcome_page), kTextCount - 1);
  EXPECT_EQ(find_text_id("month_10"), TextId::month_10);
  // Plural keys are found only through find_plural_text_id(), and text keys are not found there.
  EXPECT_FALSE(find_text_id("toast_copied"));
  EXPECT_FALSE(find_text_id(""));
  EXPECT_EQ(find_plural_text_id("toast_copied"), PluralTextId::toast_copied);
  EXPECT_FALSE(find_plural_text_id("this_pc"));
}

TEST(I18nTextTable, EveryLanguageHasEveryTextWithTheEnglishPlaceholders) {
  for (std::size_t lang = 0; lang < kBuiltinLanguageCount; ++lang) {
    for (std::size_t id = 0; id < kTextCount; ++id) {
      std::string_view text = kBuiltinTexts[lang][id];
      EXPECT_FALSE(text.empty()) << lang << ' ' << kTextKeys[id];
      // English is the reference, since callers fill the same names in whatever language is
      // current. A renamed placeholder would stay visible in the message.
      EXPECT_EQ(placeholder_names(text), placeholder_names(kBuiltinTexts[0][id])) << lang << ' ' << kTextKeys[id];
    }
    for (std::size_t id = 0; id < kPluralTextCount; ++id) {
      // The five forms are one, two, few, many and other, in the order of PluralCategory. Each is
      // compared with the same form in English.
      for (std::size_t form = 0; form < 5; ++form) {
        std::string_view text = kBuiltinPlurals[lang][id][form];
        EXPECT_FALSE(text.empty()) << lang << ' ' << kPluralKeys[id];
        EXPECT_EQ(placeholder_names(text), placeholder_names(kBuiltinPlurals[0][id][form]))
            << lang << ' ' << kPluralKeys[id] << ' ' << form;
      }
    }
  }
}

TEST(I18nTextTable, QuotedTextsAreKeptByteForByte) {
  struct Case {
    TextId id;
    std::string_view english;
  };
  // Several rows hold details that are easy to lose in editing: a blank at the end or start, a
  // double blank, a line break, a backslash.
  const Case cases[] = {
      {TextId::this_pc, "This PC"},
      {TextId::trash_view, "Trash"},
      {TextId::welcome_page, "Start Page"},
      {TextId::ctxmenu_paste_tip_empty, "No files in the clipboard\nCopy or cut files first to paste here"},
      {TextId::fp_preview_extract, "Will extract to "},
      {TextId::vim_wk_backslash_title, "\\ Match mode"},
      {TextId::footer_filter_checked, "{checked} selected · {filter}"},
      {TextId::kb_toggle_palette, "Open Settings"},
      {TextId::kb_delete_permanent, "Delete Permanently (skip Trash)"},
      {TextId::kb_wheel_vertical, "Wheel"},
      {TextId::kb_mouse_back, "Side Button 1"},
      {TextId::kb_mouse_other, "Mouse Button {n}"},
      {TextId::keybind_reject_bare_wheel, "The bare wheel cannot be bound (it is the root of list scrolling)"},
      {TextId::vk_reject_prefix, "Already the first key of a sequence — cannot also be a single-key command"},
      {TextId::toast_undone_partial, "Undid {ok}, {fail} failed"},
      {TextId::pv_chip_group_remote, "◈ Following window {w} · group {n}"},
      {TextId::sheet_cap_marker_rows, "— Showing first {shown_rows} rows (of {total_rows}) —"},
      {TextId::uc_ph_match, "e.g. *.zip;*.7z  (empty = any file)"},
      {TextId::setup_section_suffix_live, " (applies instantly)"},
      {TextId::vis_rules_desc,
       "Rules match names only, case-insensitively. Wildcards: * any number of characters, ? exactly one, and the "
       "whole name must match — e.g. *.log. Regex: matches anywhere in the name — e.g. ^\\d{4}- for names starting "
       "with four digits."},
  };
  for (const Case& c : cases) EXPECT_EQ(kBuiltinTexts[0][static_cast<std::size_t>(c.id)], c.english);
}

// The English word stays in each translation, so that a user who cannot read the current language
// can still find the setting.
TEST(I18nTextTable, LanguageSettingNamesItselfInEnglishInEveryLanguage) {
  auto id = static_cast<std::size_t>(TextId::palette_language);
  EXPECT_EQ(kBuiltinTexts[0][id], "Language");
  EXPECT_EQ(kBuiltinTexts[1][id], "Sprache (Language)");
  EXPECT_EQ(kBuiltinTexts[2][id], "言語 (Language)");
  EXPECT_EQ(kBuiltinTexts[3][id], "语言 (Language)");
}

// English counts use only one and other, but a pack with no form for few or many can fall back to
// those English slots. They must hold the plural, or a Russian count of 5 would have no fitting
// text.
TEST(I18nTextTable, EnglishPluralsRepeatOtherForTwoFewAndMany) {
  for (const PluralForms& forms : kBuiltinPlurals[0]) {
    EXPECT_EQ(forms[1], forms[4]);
    EXPECT_EQ(forms[2], forms[4]);
    EXPECT_EQ(forms[3], forms[4]);
  }
  const PluralForms& copied = kBuiltinPlurals[0][static_cast<std::size_t>(PluralTextId::toast_copied)];
  EXPECT_EQ(copied[0], "Copied {n} item");
  EXPECT_EQ(copied[4], "Copied {n} items");
}

TEST(I18nTextTable, AccessorsReturnTheirKeysText) {
  EXPECT_EQ(kAccessorIds.size(), 274u);
  EXPECT_TRUE(std::is_sorted(kAccessorIds.begin(), kAccessorIds.end()));
  // Both sides read the current language, so the comparison holds whichever one is set and needs
  // no guard.
  EXPECT_EQ(tr_toast_settings_reset_generic(), tr(TextId::toast_settings_reset_generic));
  EXPECT_EQ(tr_this_pc(), tr(TextId::this_pc));
}

}  // namespace
}  // namespace quorin::i18n
