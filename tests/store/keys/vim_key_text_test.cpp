/*
 * Checks how vim keys turn into text and back, and how a sidebar entry with a typed count becomes
 * one action. The test that reads the binding tables runs on VimKeysTest, because it rebinds keys
 * in process-wide tables and switches the language; the others pass plain values and need no
 * fixture.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "store/keys/sidebar_vim_command.h"
#include "store/keys/vim_entry_list_text.h"
#include "store/keys/vim_key_text.h"
#include "store/keys/vim_keys_fixture.h"

namespace quorin::store {
namespace {

using F = FileVimEntry;
using S = SidebarVimEntry;

TEST(VimKeyText, NamesAndLabels) {
  EXPECT_EQ(key_char_name(' '), "Space");
  EXPECT_EQ(key_char_name(0xFC), "ü");
  EXPECT_EQ(two_key_label('\\', ' '), "\\ Space");
  EXPECT_EQ(two_key_label(' ', 'x'), "Space x");
  EXPECT_EQ(two_key_label('g', 'g'), "gg");
  EXPECT_EQ(two_key_label(',', 'n'), ",n");
  // Without a second key the label is the first key's name; without a first key it is empty, even
  // though a second one is given.
  EXPECT_EQ(two_key_label(' ', kNoVimKey), "Space");
  EXPECT_EQ(two_key_label(kNoVimKey, 'g'), "");
}

TEST(VimKeyText, KeyNamesParseAsSpaceOrOneCharacter) {
  struct Case {
    std::string_view text;
    VimKey key;
  };
  // A character of several bytes parses to its code point. "Space" must match in exact case, and
  // broken UTF-8, such as the lead byte 0xC3 with nothing after it, gives kNoVimKey.
  const Case cases[] = {
      {"Space", ' '}, {"g", 'g'}, {"?", '?'}, {"ü", 0xFC}, {"語", 0x8A9E}, {"😀", 0x1F600},
      {"gg", kNoVimKey}, {"", kNoVimKey}, {"space", kNoVimKey}, {"\xFF", kNoVimKey}, {"\xC3", kNoVimKey},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_vim_key_name(c.text), c.key) << c.text;
}

TEST_F(VimKeysTest, BindingTextsFollowTheTables) {
  const std::array<std::uint8_t, 2> updown = {entry(F::CursorDown), entry(F::CursorUp)};
  const std::array<std::uint8_t, 3> yxp = {entry(F::Yank), entry(F::Cut), entry(F::Paste)};
  const std::array<std::uint8_t, 2> top = {entry(F::JumpTop), entry(F::JumpBottom)};
  const std::array<std::uint8_t, 2> fold = {entry(S::ToggleFold), entry(S::Rename)};
  EXPECT_EQ(vim_entry_list_text(VimScope::FileView, updown, " / "), "j / k");
  EXPECT_EQ(vim_entry_list_text(VimScope::FileView, yxp, "/"), "y/x/p");
  EXPECT_EQ(vim_entry_list_text(VimScope::FileView, top, " / "), "gg / G");
  EXPECT_EQ(vim_entry_list_text(VimScope::Sidebar, fold, " / "), "Space / m");
  // A name longer than one character keeps a blank before the second key.
  ASSERT_TRUE(set_vim_key(VimScope::FileView, entry(F::CursorDown), ' ', 'j'));
  EXPECT_EQ(vim_entry_list_text(VimScope::FileView, updown, " / "), "Space j / k");

  // An entry without a key drops out together with its separator, so "Space j / k" becomes "k".
  // The word for unbound appears once no entry in the list has a key left, which also covers an
  // empty list.
  unbind_vim_key(VimScope::FileView, entry(F::CursorDown));
  EXPECT_EQ(vim_entry_list_text(VimScope::FileView, updown, " / "), "k");
  unbind_vim_key(VimScope::FileView, entry(F::CursorUp));
  EXPECT_EQ(vim_entry_list_text(VimScope::FileView, updown, " / "), "Unbound");
  EXPECT_EQ(vim_entry_list_text(VimScope::Sidebar, {}, " / "), "Unbound");
  // Both entries are still unbound here, so the changed text comes from the language alone.
  // TearDown puts the earlier language back.
  i18n::set_language(i18n::Language{i18n::LanguageKind::De, 0});
  EXPECT_EQ(vim_entry_list_text(VimScope::FileView, updown, " / "), "Nicht belegt");
}

TEST(SidebarVimCommand, CountsMoveJumpAndAreUsedUp) {
  using K = SidebarKeyActionKind;
  struct Case {
    std::uint32_t count;
    SidebarVimEntry entry;
    SidebarKeyAction expected;
  };
  // Moves and half pages are multiplied by the count, and 12000 is capped at 9999. Section hops
  // and Recolor ignore it. GotoTags turns the count 4 into index 3, and JumpBottom with a count
  // goes to that row instead of the last one.
  const Case cases[] = {
      {0, S::CursorDown, {K::Move, 0, 1}},
      {12000, S::CursorDown, {K::Move, 0, 9999}},
      {3, S::CursorUp, {K::Move, 0, -3}},
      {2, S::HalfPageUp, {K::HalfPage, 0, -2}},
      {0, S::JumpTop, {K::First, 0, 0}},
      {0, S::JumpBottom, {K::Last, 0, 0}},
      {5, S::JumpBottom, {K::Row, 0, 5}},
      {7, S::HopSectionPrev, {K::HopSection, 0, -1}},
      {0, S::HopPaneNext, {K::HopPane, 0, 1}},
      {4, S::GotoTags, {K::GotoSection, 3, 0}},
      {0, S::GotoPlaces, {K::GotoSection, 5, 0}},
      {0, S::OpenInNewTab, {K::OpenInNewTab, 0, 0}},
      {0, S::MatchRegex, {K::SetMatchMode, 1, 0}},
      {0, S::LeaveCollapse, {K::Leave, 1, 0}},
      {0, S::LeavePaneUp, {K::Leave, 0, 0}},
      {9, S::Recolor, {K::Recolor, 0, 0}},
  };
  for (const Case& c : cases) {
    // The call takes the count by reference and sets it to zero, so it gets a copy of the const
    // case.
    std::uint32_t count = c.count;
    EXPECT_EQ(sidebar_vim_command(count, vim_entry(c.entry)), c.expected) << int(vim_entry(c.entry));
    EXPECT_EQ(count, 0u);
  }
}

}  // namespace
}  // namespace quorin::store
