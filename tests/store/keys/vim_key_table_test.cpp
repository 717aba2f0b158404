/*
 * Tests the vim key tables of the file view, the sidebar and the command palette. An entry holds a
 * pair of keys, either a single key with kNoVimKey behind it or a two-key sequence. Within a table
 * a pair has one owner, and a key that works alone cannot also begin a sequence, because the first
 * press would be ambiguous. A single edit that breaks this is refused with a reason, while loading
 * a whole table settles clashes by unbinding the later entry. Lookups then work on the resulting
 * pairs.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/keys/vim_keys_fixture.h"

namespace quorin::store {
namespace {

using F = FileVimEntry;
using S = SidebarVimEntry;
using P = PaletteVimEntry;

// Builds a new table instead of reading the live one, so a test can compare against the defaults
// after it has changed bindings.
VimKeyPairs defaults_of(VimScope scope) { return new_vim_table(scope).defaults; }

TEST_F(VimKeysTest, TablesHoldTheirEntriesAndNames) {
  EXPECT_EQ(vim_key_pairs(VimScope::FileView).size(), 66u);
  EXPECT_EQ(vim_key_pairs(VimScope::Sidebar).size(), 36u);
  EXPECT_EQ(vim_key_pairs(VimScope::Palette).size(), 11u);
  EXPECT_EQ(vim_entry_name(VimScope::FileView, entry(F::ToggleCheckAdvance)), "ToggleCheckAdvance");
  EXPECT_EQ(vim_entry_by_name(VimScope::Sidebar, "LeavePaneRight"), entry(S::LeavePaneRight));
  EXPECT_EQ(vim_entry_by_name(VimScope::Palette, "Undo"), std::nullopt);
  EXPECT_EQ(vim_entry_by_name(VimScope::FileView, "undo"), std::nullopt);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(file_vim_key(entry(F::ToggleCheckAdvance)), (VimKeyPair{'\\', ' '}));
  EXPECT_EQ(scope_vim_key(VimScope::Sidebar, entry(S::ToggleFold)), (VimKeyPair{' ', kNoVimKey}));
  EXPECT_EQ(vim_scope_by_name("vimkey_side"), VimScope::Sidebar);
  EXPECT_EQ(vim_scope_by_name("vimkey"), std::nullopt);
  EXPECT_EQ(vim_scope_label(VimScope::FileView), "File area");
  EXPECT_EQ(vim_scope_label(VimScope::Palette), "Command palette");
  for (const VimScope scope : {VimScope::FileView, VimScope::Sidebar, VimScope::Palette}) {
    // Building unbinds entries that clash, so getting the same pairs back shows that the defaults
    // have no clash to settle.
    EXPECT_EQ(build_vim_entries(scope, defaults_of(scope)), defaults_of(scope)) << "defaults clash";
    EXPECT_EQ(vim_prefix_conflict(defaults_of(scope)), kNoVimKey);
  }
}

TEST_F(VimKeysTest, RefusedBindingsChangeNothingAndSayWhy) {
  struct Case {
    VimScope scope;
    std::uint8_t entry;
    VimKey first;
    VimKey second;
    VimKeyRejection expected;
    std::string message;
  };
  // A digit is refused as the first key in the file view and the palette alike. The question mark
  // is refused in either position in the file view. The digit and help cases leave the key out of
  // the expected rejection, while the other two codes carry the key at fault, from which the
  // message is built.
  const Case cases[] = {
      {VimScope::FileView, entry(F::GoHome), 'g', kNoVimKey, {VimKeyRejectionCode::SequenceKey, 'g'},
       "g Already the first key of a sequence — cannot also be a single-key command："
       "gg / gh / gr / gt / gT / gn / go / gc / gC / gH / gL"},
      {VimScope::FileView, entry(F::Refresh), 'w', kNoVimKey, {VimKeyRejectionCode::SequenceKey, 'w'},
       "w Already the first key of a sequence — cannot also be a single-key command："
       "wv / ws / wh / wj / wk / wl / wq"},
      {VimScope::FileView, entry(F::SortByName), 'd', 'd', {VimKeyRejectionCode::SingleKey, 'd'},
       "d Already a single-key command — cannot also be a sequence prefix"},
      {VimScope::FileView, entry(F::Yank), '3', kNoVimKey, {VimKeyRejectionCode::Digit},
       "Digits are reserved for count prefixes (e.g. 3j)"},
      {VimScope::FileView, entry(F::Yank), 'y', '?', {VimKeyRejectionCode::HelpKey},
       "? is reserved for the cheat sheet"},
      {VimScope::Sidebar, entry(S::Rename), '?', kNoVimKey, {VimKeyRejectionCode::HelpKey},
       "? is reserved for the cheat sheet"},
      {VimScope::Palette, entry(P::Ascend), '0', 'x', {VimKeyRejectionCode::Digit},
       "Digits are reserved for count prefixes (e.g. 3j)"},
      {VimScope::Sidebar, entry(S::Reload), ' ', 'r', {VimKeyRejectionCode::SingleKey, ' '},
       "Space Already a single-key command — cannot also be a sequence prefix"},
  };
  for (const Case& c : cases) {
    const std::uint64_t revision = vim_key_revision();
    // Clashes are judged within one scope: Space is a single key in the sidebar, so a sequence
    // starting with it is refused there, although other tables may use it differently.
    const auto result = set_vim_key(c.scope, c.entry, c.first, c.second);
    ASSERT_FALSE(result.has_value()) << c.message;
    EXPECT_EQ(result.error(), c.expected) << c.message;
    EXPECT_EQ(vim_reject_text(c.scope, result.error()), c.message);
    EXPECT_EQ(vim_key_pairs(c.scope), defaults_of(c.scope)) << c.message;
    EXPECT_EQ(vim_key_revision(), revision);
  }
}

TEST_F(VimKeysTest, ABindingTakesItsPairFromTheEntryThatHeldIt) {
  const std::uint64_t revision = vim_key_revision();
  // Cut held x, so the call returns Cut and leaves it unbound. Refresh then owns the key alone.
  EXPECT_EQ(set_vim_key(VimScope::FileView, entry(F::Refresh), 'x', kNoVimKey), entry(F::Cut));
  EXPECT_GT(vim_key_revision(), revision);
  EXPECT_EQ(file_vim_key(entry(F::Refresh)), (VimKeyPair{'x', kNoVimKey}));
  EXPECT_FALSE(file_vim_key(entry(F::Cut)).bound());
  EXPECT_FALSE(vim_key_is_default(VimScope::FileView, entry(F::Cut)));
  EXPECT_TRUE(vim_key_is_default(VimScope::FileView, entry(F::Yank)));

  // "?" is free in the palette; a free pair displaces nobody.
  EXPECT_EQ(set_vim_key(VimScope::Palette, entry(P::Activate), '?', kNoVimKey), std::nullopt);
  // A second key may be a digit, and a sequence may reuse a free first key.
  EXPECT_EQ(set_vim_key(VimScope::FileView, entry(F::TabNew), 'q', '1'), std::nullopt);
  EXPECT_EQ(find_vim_key_pair(vim_key_pairs(VimScope::FileView), 'q', '1'), entry(F::TabNew));

  unbind_vim_key(VimScope::FileView, entry(F::Refresh));
  EXPECT_FALSE(file_vim_key(entry(F::Refresh)).bound());
  // The reset covers the whole scope, so it brings back the bindings of Refresh, Cut and TabNew
  // together.
  reset_vim_scope(VimScope::FileView);
  EXPECT_EQ(vim_key_pairs(VimScope::FileView), defaults_of(VimScope::FileView));
  EXPECT_TRUE(vim_key_is_default(VimScope::FileView, entry(F::Cut)));
}

TEST_F(VimKeysTest, LoadingATableLetsEarlierEntriesWin) {
  // Starts from the defaults on every call, so the cases do not build on one another. It returns
  // the table as it stands after loading, with clashes already settled.
  auto load = [](VimScope scope, auto edit) {
    VimKeyPairs pairs = defaults_of(scope);
    edit(pairs);
    set_vim_table(scope, pairs);
    return vim_key_pairs(scope);
  };
  // Undo on g, g: JumpTop holds that sequence first.
  VimKeyPairs got = load(VimScope::FileView, [](VimKeyPairs& p) { p[entry(F::Undo)] = {'g', 'g'}; });
  EXPECT_FALSE(got[entry(F::Undo)].bound());
  EXPECT_EQ(got[entry(F::JumpTop)], (VimKeyPair{'g', 'g'}));

  // A later single key that begins an earlier sequence stays unbound ...
  got = load(VimScope::FileView, [](VimKeyPairs& p) { p[entry(F::Refresh)] = {'g', kNoVimKey}; });
  EXPECT_FALSE(got[entry(F::Refresh)].bound());
  // ... and an earlier single key turns the later sequences off.
  got = load(VimScope::FileView, [](VimKeyPairs& p) { p[entry(F::JumpTop)] = {'w', kNoVimKey}; });
  EXPECT_EQ(got[entry(F::JumpTop)], (VimKeyPair{'w', kNoVimKey}));
  for (std::uint8_t e = entry(F::SplitRight); e <= entry(F::ClosePane); ++e) EXPECT_FALSE(got[e].bound()) << int(e);
  EXPECT_EQ(window_prefix_key(), kNoVimKey);

  // Reserved keys, and entries past a short list, stay unbound.
  got = load(VimScope::Sidebar, [](VimKeyPairs& p) {
    p[entry(S::Rename)] = {'?', kNoVimKey};
    p[entry(S::Reload)] = {'7', kNoVimKey};
    // Cuts the list off just before LeaveCollapse. The missing entries come back unbound rather
    // than at their defaults, and the table still returns at its full size of 36.
    p.resize(entry(S::LeaveCollapse));
  });
  EXPECT_FALSE(got[entry(S::Rename)].bound());
  EXPECT_FALSE(got[entry(S::Reload)].bound());
  EXPECT_FALSE(got[entry(S::LeavePaneRight)].bound());
  EXPECT_TRUE(got[entry(S::Delete)].bound());
  EXPECT_EQ(got.size(), 36u);
}

TEST_F(VimKeysTest, LookupsOverTheDefaults) {
  const VimKeyPairs file = vim_key_pairs(VimScope::FileView);
  EXPECT_EQ(find_vim_single_key(file, 'j'), entry(F::CursorDown));
  // The key g only begins sequences, so it has no command of its own. Asking for it as a pair
  // without a second key finds nothing either.
  EXPECT_EQ(find_vim_single_key(file, 'g'), std::nullopt);
  EXPECT_EQ(find_vim_key_pair(file, 'g', 'T'), entry(F::TabPrev));
  EXPECT_EQ(find_vim_key_pair(file, 'g', kNoVimKey), std::nullopt);
  EXPECT_TRUE(vim_key_starts_sequence(file, ','));
  EXPECT_FALSE(vim_key_starts_sequence(file, 'j'));
  // A continuation pairs a possible second key with the entry it completes, here the three
  // sequences that begin with a backslash.
  EXPECT_EQ(vim_sequence_continuations(file, '\\'),
            (std::vector<VimContinuation>{{' ', entry(F::ToggleCheckAdvance)},
                                          {'g', entry(F::MatchGlob)},
                                          {'r', entry(F::MatchRegex)}}));
  EXPECT_EQ(window_prefix_key(), 'w');

  EXPECT_TRUE(vim_key_takes_count(VimScope::FileView, file, '+'));
  EXPECT_TRUE(vim_key_takes_count(VimScope::FileView, file, 'K'));
  // The key d is a single command that ignores a count, and g is no complete command at all, so
  // neither takes one.
  EXPECT_FALSE(vim_key_takes_count(VimScope::FileView, file, 'd'));
  EXPECT_FALSE(vim_key_takes_count(VimScope::FileView, file, 'g'));
  EXPECT_TRUE(sidebar_key_takes_count('j'));
  EXPECT_FALSE(sidebar_key_takes_count('['));
  // Zoom repeats only in the file view.
  VimKeyPairs palette = vim_key_pairs(VimScope::Palette);
  // Only the local copy is edited. The function judges the pairs it is given, so the live palette
  // table needs no change.
  palette[entry(P::Descend)] = {'+', kNoVimKey};
  EXPECT_FALSE(vim_key_takes_count(VimScope::Palette, palette, '+'));
}

}  // namespace
}  // namespace quorin::store
